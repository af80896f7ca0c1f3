#pragma once

#include "core/funcoes/registro.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QObject;
class TIntcontabili;
class TSQLConnection;
class TVendaNF;

// Where the accounting formulas read an invoice's values: the data sets of
// the form that started the billing, by name (TAB_ + data set + "." +
// field). The form implements it, or a billing run registers its own as
// Registro<IFonteDadosContabil> while it runs; without either the invoice's
// own NFSAIDC row serves as the data set "NFSAIDC".
class IFonteDadosContabil {
public:
    virtual ~IFonteDadosContabil() = default;
    // Positions the invoice data set on the invoice being posted.
    virtual void PosicionaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) = 0;
    // The value of the field of the data set (both names upper case): a
    // double, an integer or a text; an invalid QVariant when either is
    // unknown.
    virtual QVariant ValorCampo(const QString& Tabela, const QString& Campo) = 0;
};

// The invoice's rows read on a connection (inside its transaction): its
// header as the data set "NFSAIDC" and, with ComPedido, its order's header
// as "PEDIDOC".
class TFonteDadosNota : public IFonteDadosContabil {
public:
    TFonteDadosNota(TSQLConnection* Conexao, bool ComPedido) : conexao_(Conexao), comPedido_(ComPedido) {}
    void PosicionaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) override;
    QVariant ValorCampo(const QString& Tabela, const QString& Campo) override;

private:
    TSQLConnection* conexao_;
    bool comPedido_;
    QHash<QString, QVariant> nota_;
    QHash<QString, QVariant> pedido_;
};

// What the accounting asks of the chart of accounts: the analytic code of a
// reduced account, and the chooser a clerk picks a missing account from.
// Registered at start-up by the chart of accounts; with none registered
// each call raises "Rotina não implementada!".
class IPlanoContas {
public:
    virtual ~IPlanoContas() = default;
    // Empty when the reduced account is not in the chart.
    virtual QString ContaAnalitica(int Contaredu) = 0;
    // Shows the chooser for the branch and nature ("D" or "C"); false when
    // it was closed without a choice.
    virtual bool EscolheConta(const QString& CodEmpresa, const QString& Natureza, int& Contaredu) = 0;
};

// The chart of the process is Registro<IPlanoContas> (nullptr: none).

// Posts the accounting entries of a saved invoice from the integration
// rules of its branch and operation type: each rule's value formula and
// history wildcards are evaluated against the invoice, its debit and credit
// accounts resolved, and either two LANCCTB lines (immediate accounting) or
// one CONTABILIZACAOFUTURA row written; finally the invoice is stamped with
// its accounting order number (NFSAIDC.NUMORDCTB).
//
// Problems are warnings to the user that end the integration of the
// invoice (result false) without an exception; rows written for earlier
// rules stay in the caller's transaction. It begins, commits and rolls back
// nothing. Main thread only.
class TContabilBO {
public:
    // The single instance, created on the first call with these arguments;
    // later calls return it unchanged. Dono is the form that started the
    // billing; when it is an IFonteDadosContabil the formulas read its data
    // sets.
    static TContabilBO* getInstancia(TSQLConnection* Conexao, QObject* Dono);
    // Frees the single instance (tests; the program keeps it to the end).
    static void destruirInstancia();

    TContabilBO(const TContabilBO&) = delete;
    TContabilBO& operator=(const TContabilBO&) = delete;

    // True when every rule ran to its end (also when there was nothing to
    // post), false when the integration stopped at a rule.
    bool GeraContabilizacao(TVendaNF& Venda);

    // The markers of a history text, in order: each opens at a "*" (a
    // second one restarts it) and ends before the first blank, ".", "!",
    // "?", "," or ";"; one still open at the end is taken trimmed.
    static QStringList CoringasDoHistorico(const QString& Texto);

private:
    TContabilBO(TSQLConnection* Conexao, QObject* Dono);
    ~TContabilBO();
    friend struct std::default_delete<TContabilBO>;

    struct Regra;
    // The value and the accounts of one rule; false when the rule stops
    // the integration.
    bool valoresEContas(Regra& R);
    bool resolveConta(const QString& Codigo, bool VinculadaFilial, const QString& Filial, int& Conta);
    // The formula evaluated as text; raises on failure.
    QString avalia(const QString& Formula);
    QString historico(const TIntcontabili& Regra, QString Texto);
    void gravaLancamentos(const Regra& R, TVendaNF& Venda);
    void gravaContabilizacaoFutura(const Regra& R, TVendaNF& Venda);

    TSQLConnection* conexao_;
    QObject* dono_;
    IFonteDadosContabil* fonte_ = nullptr;
};
