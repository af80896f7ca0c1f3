#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TSQLConnection;
class TUtilsAtualizaBD;

namespace dav {
struct Coluna;
struct Chave;
}  // namespace dav

// A trigger switched off while its table is restructured.
class TTrigger {
public:
    QString Tabela;  // table name, upper case
    QString Nome;    // trigger name, upper case, trimmed
};

// The triggers switched off so far, in the order they were switched off.
class TColTriggers {
public:
    // Appends the trigger unless an entry with the same name and table is
    // already there; true when it was appended.
    bool Adicionar(const TTrigger& Trigger);
    int Count() const { return static_cast<int>(lista_.size()); }
    const TTrigger& Items(int Indice) const { return lista_.at(Indice); }
    void Clear() { lista_.clear(); }

private:
    QList<TTrigger> lista_;
};

// Brings a database up to the structures of the DAV (pre-sale and quote
// document) and its payment rows: the DAV parameter and settings tables, the
// remote-authorisation tables, the payment-row tables, the kit tables and the
// PAF-ECF registers D3 and D4; the item identities and reservation columns of
// the order, stock-movement, lot, invoice-item and sale tables with their
// widened primary keys; the per-branch DAV and pre-sale number generators,
// the item-id generator and the reservation and authorisation triggers.
//
// Every question is answered from the catalogue and every object is created
// only when missing, so a run that stopped part-way can run again. While a
// table is restructured its active triggers are off, so that filling new
// columns and rebuilding keys fires nothing; they are all switched on again
// at the end of Executar, also after a failure. Each statement is committed
// on its own (so a caller's open transaction on the connection is committed
// by the first one).
class TDAVPreparaBanco {
public:
    // Keeps the connection (not owned). Failure: "Erro ao instanciar classe
    // de preparação." and the cause.
    explicit TDAVPreparaBanco(TSQLConnection* Conexao);
    ~TDAVPreparaBanco();
    TDAVPreparaBanco(const TDAVPreparaBanco&) = delete;
    TDAVPreparaBanco& operator=(const TDAVPreparaBanco&) = delete;

    // The whole preparation; raises on the first failure, with the messages
    // of the failing steps nested, after switching the triggers on again.
    void Executar();
    // Adds the PARAMDAV columns an older table lacks, and KITITEM.MPDOBEM.
    // False, doing nothing, when there is no connection.
    bool VerificarCamposParamDav();

private:
    using Coluna = dav::Coluna;
    using Chave = dav::Chave;

    void CarregarTabelas(QStringList& Lista);
    void CriarTabela(const QString& Tabela, const QString& CamposChave, const QString& Comando);
    bool ExecutarDDL(const QString& Descricao, const QString& Comando);
    void DesabilitarTriggers(const QString& Tabela);
    void AlterarEstadoTrigger(const QString& Nome, bool Ativa);
    void ReabilitarTriggers();
    bool ExisteIndice(const QString& Nome);
    bool ExisteTrigger(const QString& Nome, const QString& Tabela);
    bool ExisteGenerator(const QString& Nome);
    bool ExisteConstraint(const QString& Nome);
    bool ExisteCampo(const QString& Tabela, const QString& Campo);
    void CriarIndice(const QString& Tabela, const QString& Indice, const QString& Campo);
    void CriarSequence(const QString& Nome);
    void AdicionarCampo(const QString& Tabela, const Coluna& C);
    void AlterarCampo(const QString& Tabela, const Coluna& C);
    // The table's primary key: false when it has none.
    bool RetornarChavePrimaria(const QString& Tabela, Chave& Resultado);
    void AdicionarCampoChave(const QString& Tabela, const QString& Campo, Chave& Constraint);
    void ExcluirConstraint(const QString& Tabela, const QString& Nome);
    void AdicionarChavePrimaria(const QString& Tabela, const QString& Nome, const QStringList& Campos);
    // Replaces the table's key (Antiga, when it has one) by Nova, named "PK_"
    // + the table.
    void TrocarChavePrimaria(const QString& Tabela, const Chave& Antiga, const QStringList& Nova);
    // Key widening: the table's triggers off, its new columns, CampoChave
    // appended to its primary key; then Depois, as part of the same table.
    void AmpliarChave(const QString& Tabela, const QList<Coluna>& Novas, const QString& CampoChave,
                      const std::function<void()>& Depois = {});
    void AtualizarChaveDavPv(const QString& Tabela);
    void CriarTriggersReservaLote();
    void CriarGeneratorsFiliais();

    QStringList FTabelas;
    TSQLConnection* FConexao;
    TColTriggers FTriggers;
    // Runs the statements (each committed on its own) and the catalogue
    // questions the upgraders share.
    std::unique_ptr<TUtilsAtualizaBD> utils_;
};
