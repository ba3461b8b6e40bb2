#version 300 es
// The picture behind a popup, softened: a 13-tap blur that samples both directions at once (the centre, a cross
// of two rings and four diagonals), so one pass is enough for a picture that never moves. The capture is small
// (the screen divided by the effect's down-sampling factor), so a few texels already read as a soft blur.
// Then a calm shade is laid over it, so that the popup in front stands out.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float _Radius;  // the distance between taps, in texels of the picture
uniform vec4 _Tint;     // rgb: the shade; a: how much of it covers the picture
out vec4 fragColor;

void main() {
  vec2 step = _Radius / vec2(textureSize(_MainTex, 0));
  vec3 sum = texture(_MainTex, v_uv).rgb * 0.16;
  float weight = 0.16;
  vec2 axes[2] = vec2[2](vec2(1.0, 0.0), vec2(0.0, 1.0));
  for (int i = 0; i < 2; ++i) {
    vec2 near = axes[i] * step;
    vec2 far = near * 2.0;
    sum += (texture(_MainTex, v_uv + near).rgb + texture(_MainTex, v_uv - near).rgb) * 0.11;
    sum += (texture(_MainTex, v_uv + far).rgb + texture(_MainTex, v_uv - far).rgb) * 0.06;
    weight += 0.34;
  }
  vec2 diagonal = step * 1.5;
  vec2 crossed = vec2(diagonal.x, -diagonal.y);
  sum += (texture(_MainTex, v_uv + diagonal).rgb + texture(_MainTex, v_uv - diagonal).rgb) * 0.08;
  sum += (texture(_MainTex, v_uv + crossed).rgb + texture(_MainTex, v_uv - crossed).rgb) * 0.08;
  weight += 0.32;
  vec3 blurred = sum / weight;
  fragColor = vec4(mix(blurred, _Tint.rgb, _Tint.a), 1.0) * v_color;
}
