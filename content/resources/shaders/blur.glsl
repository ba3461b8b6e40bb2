#version 300 es
// The picture behind a popup, frosted: a Gaussian blur over a square of 7 by 7 taps, `_Radius` texels apart,
// in one pass, since the picture never moves. Taps about a texel and a half apart leave no ghost copies of what
// is beneath, which a few taps far apart do; and a spacing off whole texels lets the picture's own smoothing
// average each tap with its neighbours, where taps on every other texel centre would show stripes. The capture is
// small (the screen divided by the effect's down-sampling factor), so a texel covers more than one pixel of the
// screen. Then a calm shade is laid over it, so that the popup in front stands out.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float _Radius;  // the distance between taps, in texels of the picture
uniform vec4 _Tint;     // rgb: the shade; a: how much of it covers the picture
out vec4 fragColor;

void main() {
  vec2 step = _Radius / vec2(textureSize(_MainTex, 0));
  // Weights of a Gaussian whose deviation is two taps: exp(-i * i / 8) for i = 0 to 3.
  float weights[4] = float[4](1.0, 0.8825, 0.6065, 0.3247);
  vec3 sum = vec3(0.0);
  float total = 0.0;
  for (int y = -3; y <= 3; ++y) {
    for (int x = -3; x <= 3; ++x) {
      float weight = weights[abs(x)] * weights[abs(y)];
      sum += texture(_MainTex, v_uv + vec2(float(x), float(y)) * step).rgb * weight;
      total += weight;
    }
  }
  vec3 blurred = sum / total;
  fragColor = vec4(mix(blurred, _Tint.rgb, _Tint.a), 1.0) * v_color;
}
