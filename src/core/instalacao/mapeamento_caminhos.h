#pragma once

#include <QString>

// Paths that the shared database holds as the Windows installations wrote
// them ("C:\Movanta\Versoes", "\\servidor\versoes") turned into paths of this
// machine. The installation lists its mappings in "MovantaInstalacao.ini",
// section [Caminhos], one per line: a Windows folder as the key and the local
// folder as the value, for example
//
//   [Caminhos]
//   \\servidor\versoes=/mnt/versoes
//   C:\Movanta=/opt/movanta
//
// Keys match without letter case and only whole folder names; the longest
// key that matches wins. The rest of the path follows with its backslashes
// turned into slashes. A path no key matches keeps its text, with slashes for
// backslashes.
namespace caminhos {

QString mapearCaminho(const QString& Caminho);

// The local path of a path that a key of [Caminhos] covers; empty when no
// key matches or the rest of the path climbs out of the mapped folder
// (".."). For folders whose files the program runs or installs.
QString caminhoMapeado(const QString& Caminho);

// Whether the path reaches a folder of another machine: a share written as
// such ("\\servidor\versoes"), or a local path lying in the folder that a
// key of [Caminhos] naming a share maps to.
bool caminhoDeRede(const QString& Caminho);

}  // namespace caminhos
