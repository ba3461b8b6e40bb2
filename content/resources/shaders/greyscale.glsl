#version 300 es
// A locked thing: its picture in greys, lightened toward the interface's stone so that it reads as not yet found
// beside the coloured ones. The tint's alpha still fades it.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
  vec4 picture = texture(_MainTex, v_uv) * v_color;
  float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(vec3(grey), vec3(0.718, 0.765, 0.827), 0.35), picture.a);
}
