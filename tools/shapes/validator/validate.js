#!/usr/bin/env node
// Checks glTF files against the glTF 2.0 rules; exits 1 when any file has an error, so that a build or a test can stop on it.
//   node validate.js FILE.glb...
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

async function main(files) {
  if (files.length === 0) {
    console.error('usage: validate.js FILE.glb...');
    return 2;
  }
  let failed = 0;
  for (const file of files) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {uri: path.basename(file), maxIssues: 50});
    const issues = report.issues;
    const line = `${file}: ${issues.numErrors} errors, ${issues.numWarnings} warnings`;
    console.log(line);
    for (const message of issues.messages) {
      // Severity 0 is an error, 1 a warning; hints and notes are left out as they ask for nothing.
      if (message.severity <= 1) console.log(`  ${message.severity === 0 ? 'error' : 'warning'} ${message.code} ${message.pointer || ''}: ${message.message}`);
    }
    if (issues.numErrors > 0) failed++;
  }
  console.log(`${files.length - failed} passed, ${failed} failed`);
  return failed > 0 ? 1 : 0;
}

main(process.argv.slice(2)).then((code) => process.exit(code), (error) => {
  console.error(error);
  process.exit(1);
});
