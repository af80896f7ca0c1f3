#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TParacad;
class TParafat;
class TSQLConnection;

// The product register's configuration without its window: the groups and
// subgroups it offers, the ISS rate set on services, and the write of its
// billing and register settings. Works on the caller's connection (not
// owned) for the reads and on the parameters' connection for the settings.
class TConfiguracaoProdutoBO {
public:
    explicit TConfiguracaoProdutoBO(TSQLConnection* Conexao);

    // Description and code of every group, by description.
    QList<QPair<QString, QString>> Grupos();
    // Description (the code when it has none) and code of the group's
    // subgroups, by code.
    QList<QPair<QString, QString>> Subgrupos(const QString& CodGrupo);
    // Sets the ISS rate of every service product (of the group and subgroup
    // when given); the products changed.
    int AlteraAliquotaIss(double Aliquota, const QString& CodGrupo, const QString& CodSubGrupo);
    // Writes both settings rows and, when the per-branch price was switched
    // (Habilitado: switched on), its audit row, together or not at all.
    // Database errors reach the caller.
    static void GravaConfiguracao(const TParafat& Parafat, const TParacad& Paracad, bool PrecoPorFilialMudou,
                                  bool PrecoPorFilialHabilitado);

private:
    TSQLConnection* conexao_;
};
