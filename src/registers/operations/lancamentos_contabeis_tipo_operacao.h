#pragma once

#include "model/fiscal/contabil/integracao_contabil.h"
#include "registers/operations/consultas_operacoes_contas.h"
#include "registers/operations/contas_filial_tipo_operacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// One accounting-entry template as its grid row holds it. Debito and
// Credito hold the typed code of an account of the chart (with its
// description beside it) or "*" for an integration account, whose code then
// stands in the description's place.
struct TLancamentoContabil {
    QString CodEmpresa;
    QString Debito;
    QString DescricaoDebito;
    QString Credito;
    QString DescricaoCredito;
    QString CodigoHis;
    QString DescricaoHistorico;
    QString Formula;
    QString Curinga[4];
    QString TipoIntegracao;

    bool operator==(const TLancamentoContabil&) const = default;
};

// The fields of the template being typed.
struct TCamposLancamento {
    QString CodEmpresa;
    QString ContaDeb;
    QString ContaCred;
    QString CodigoHis;
    QString Formula;
    QString Curinga[4];
    int TipoIntegracao = 0;
};

// The accounting-entry templates of one operation type, without the window:
// the checks of the typed branch, accounts and history, the grid's include,
// alter and remove, and the load (templates of the logged branch) and save
// (the same templates under every branch, INTCONTABILC/INTCONTABILI, the
// reduced accounts registered in INTCONTACTI) in the connection's running
// transaction. A database failure of the save is raised to its caller.
class TLancamentosContabeisTipoOperacao {
public:
    // Conexao is not owned; PorFilial: PARACTB.CONTASPORFILIAL is "S".
    TLancamentosContabeisTipoOperacao(TCustomConnection* Conexao, bool PorFilial, QString FilialLogada);

    static const QStringList& TiposIntegracao();
    static const QString kForm;

    // The branch filter of the account lists for the branch typed.
    QString FiltroContas(const QString& CodEmpresa) const;
    // The analytic accounts a side may take (Debito: nature "D" or "I",
    // else "C" or "I"), by description.
    QList<operacoes::TContaPlano> Contas(bool Debito, const QString& CodEmpresa);

    TContaConferidaFilial ConfereFilial(const QString& Texto);
    QList<operacoes::TFilialConta> Filiais() { return consultas_.FiliaisAtivas(); }
    // The histories, by description, for the history list.
    QList<THistctb> Historicos();
    // The typed account of a side (Codigo trimmed and upper-cased; an
    // integration account has no description).
    TContaConferidaFilial ConfereConta(bool Debito, const QString& Texto, const QString& CodEmpresa);
    TContaConferidaFilial ConfereHistorico(const QString& Texto);

    // The account of the chart the code names for that branch (blank: the
    // typed branch, then the logged one).
    std::optional<operacoes::TContaPlano> LocalizaContaCt(const QString& Codigo, const QString& Filial,
                                                           const QString& CodEmpresa = {});
    bool LocalizaIntContaCtI(const QString& Codigo, const QString& CodEmpresa);

    // The grid operations; each answers the refusal ("" when done).
    QString Inclui(const TCamposLancamento& Campos);
    QString Altera(int Linha, const TCamposLancamento& Campos);
    void Exclui(int Linha);
    // The fields a row puts back into the editors.
    TCamposLancamento Campos(int Linha) const;
    // The first row of that debit-credit pair, or -1.
    int Busca(const QString& Debito, const QString& Credito) const;

    const QList<TLancamentoContabil>& Linhas() const { return linhas_; }
    void Limpa() { linhas_.clear(); }

    // 0 "Informar imediatamente as contas", 1 "Gera registro para
    // contabilização futura".
    int TpContabPosterior() const { return tpContabPosterior_; }
    void SetTpContabPosterior(int Valor) { tpContabPosterior_ = Valor; }

    void Carrega(const QString& CodOper);
    void Grava(const QString& CodOper);

private:
    QString confere(const TCamposLancamento& Campos, int Linha, TLancamentoContabil& Saida);
    void gravaIntContaCtI(const QString& Codigo);

    TCustomConnection* conexao_;
    bool porFilial_;
    QString filialLogada_;
    operacoes::TConsultasContasOperacao consultas_;
    QList<TLancamentoContabil> linhas_;
    int tpContabPosterior_ = 1;
};
