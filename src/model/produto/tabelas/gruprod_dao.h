#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/tabelas/cadfabr.h"
#include "model/produto/tabelas/gruprod.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads product groups on the connection given (not owned) and reprices a
// group's products from their costs. The readers raise the driver's error
// unchanged and answer nullptr for a missing row.
class TGruprodDao : public db::TDaoModelo<TGruprod> {
public:
    explicit TGruprodDao(TCustomConnection* Connection);

    std::unique_ptr<TGruprod> RetornaGruprod(const QString& CodGrupo);
    // The group the product names.
    std::unique_ptr<TGruprod> RetornaGruprodDoProduto(const QString& CodProd);
    // Sets the four prices of every product of the group that has no
    // markups of its own (their sum is 0) and a cost row in the branch to
    // the prices of the group's markups over that cost: on the product, or
    // on the branch's price row where prices are kept per branch. A product
    // with several cost rows (grades) ends with the prices of the last one
    // read. True when the last price written changed a row; false, with
    // nothing changed, when no product qualifies or the group is missing.
    // The writes are kept together: in the caller's transaction when one is
    // open, else in one of their own. A failure goes on with its class name
    // after a carriage return.
    bool AplicarMarkupGrupo(const QString& CodGrupo, const QString& CodEmpresa);

    // The register's writes: the model's columns (later ones only where the
    // table has them); Alterar leaves the code as it is.
    void Inserir(const TGruprod& Grupo);
    void Alterar(const TGruprod& Grupo);
    void Excluir(const QString& CodGrupo);
    // Every group in the order given: by code, or by description
    // (PorDescricao).
    std::vector<std::unique_ptr<TGruprod>> Lista(bool PorDescricao = false);
    QStringList Codigos();
    // What keeps a group from being deleted or taken off the catalogue.
    bool TemProdutos(const QString& CodGrupo);
    bool TemSubgrupos(const QString& CodGrupo);
    int ProdutosNoCatalogo(const QString& CodGrupo);
    // The group's picture (GRUPRODIMG): its bytes, empty when it has none.
    QByteArray RetornaImagemGrupo(const QString& CodGrupo);
    // Replaces the group's picture; an empty one leaves the group without.
    void GravaImagemGrupo(const QString& CodGrupo, const QByteArray& Foto);
};

// Reads and writes the manufacturers, CADFABR, on the connection given (not
// owned), in whatever transaction it runs.
class TCadfabrDao : public db::TDaoModelo<TCadfabr> {
public:
    explicit TCadfabrDao(TCustomConnection* Connection);

    // The manufacturer of that code, or nullptr.
    std::unique_ptr<TCadfabr> RetornaCadfabr(const QString& CodFabric);

    // DESCRICAO of the manufacturer (first value: an invalid QVariant when
    // there is none).
    QVariant DescricaoFabricante(const QString& CodFabric);

    // The manufacturer's description as stored; empty when none.
    QString RetornaDescricao(const QString& CodFabric);

    // The register's reads and writes. Every manufacturer by code or by
    // description (then code); the first whose CGCCPF is that text (nullptr
    // when none).
    std::vector<std::unique_ptr<TCadfabr>> Lista(bool PorDescricao);
    std::unique_ptr<TCadfabr> PorCnpj(const QString& Cnpj);
    // The highest code in code order (empty for an empty table). With
    // Travar, that row stays locked until the caller's transaction ends: a
    // second station doing the same in a transaction of its own fails
    // rather than take the same next code.
    QString MaiorCodigo(bool Travar);
    void Inserir(const TCadfabr& Fabricante);
    // Description and CGCCPF of the manufacturer of the model's code; the
    // online store's identifier is kept.
    void Alterar(const TCadfabr& Fabricante);
    void Excluir(const QString& CodFabric);
};
