#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "model/fiscal/contabil/integracao_contabil.h"
#include "refdata/financeiro/contact.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class TCustomConnection;

// An account of the chart as the history register shows it.
struct TContaHistorico {
    QString ContaAnal;
    QString Descricao;
    QString Natureza;
};

// What the register makes of a typed account: accepted (Vazia when nothing
// but the blank mask was typed; else the account found) or refused with the
// text the user is told, as information (an account not found) or as a
// warning (an account of the wrong nature).
struct TContaConferida {
    QString Recusa;
    bool Informacao = false;
    bool Vazia = false;
    TContaHistorico Conta;

    bool Aceita() const { return Recusa.isEmpty(); }
};

// The accounting histories register without its window: the five-digit
// codes (numbered over the whole table), the histories the logged branch
// sees (with accounts per branch: those shared by every branch or its own),
// the checks of the typed code and accounts, the branch rule of a save and
// the writes, each in one transaction with its integration row (table
// "HistCtb") when the installation integrates. Works on the caller's
// connection (not owned); database errors reach the caller unchanged.
class TCadastroHistoricoContabilBO {
public:
    TCadastroHistoricoContabilBO(TCustomConnection* Conexao, bool ContasPorFilial, QString Filial);
    // With the logged session's branch and accounts-per-branch switch.
    explicit TCadastroHistoricoContabilBO(TCustomConnection* Conexao);

    bool ContasPorFilial() const { return porFilial_; }

    // One more than the highest code of the whole table, five digits; a
    // table without codes (or a failure reading it) gives "00001".
    QString ProximoCodigo();
    // The typed code left-padded with zeros to five.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and non-numeric codes are refused; then an inclusion wants a
    // code not there and any other operation one the branch sees.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);

    // The history of the code, among those the branch sees.
    std::unique_ptr<THistctb> Retorna(const QString& Codigo);
    int Quantidade();
    QStringList Codigos();
    // The search list and the listing: what the branch sees, by description.
    QList<THistctb> Lista();
    // The next (Proximo) or previous history in code order among those
    // shared by every branch or of the logged branch, whatever the switch.
    std::unique_ptr<THistctb> Vizinho(const QString& Codigo, bool Proximo);
    // Where a register goes after deleting Codigo: the next history when a
    // higher code is left in the table, else the previous one; nullptr when
    // there is none.
    std::unique_ptr<THistctb> AposExclusao(const QString& Codigo);

    // An account field that holds nothing but blanks and the mask's dots.
    static bool ContaVazia(const QString& Texto);
    // The account of the chart for what was typed (its analytic code in the
    // mask, else its reduced number), of the logged branch when accounts
    // are kept per branch; any nature.
    std::optional<TContaHistorico> LocalizaConta(const QString& Texto);
    TContaConferida ConfereConta(const QString& Texto, bool Debito);
    // The accounts the picker lists: a debit takes "D" and "I", a credit
    // "C" and "I".
    std::unique_ptr<TColContact> ContasDaNatureza(bool Debito);
    // The warning when the picker has nothing to list.
    QString SemContas(bool Debito) const;

    // With accounts per branch a history without accounts asks whether
    // every branch may use it.
    bool PerguntaFiliais(const THistctb& Historico) const;
    // TODASFILIAIS and CODEMPRESA of a save: per branch, "N" for a history
    // with accounts, else the answer, and the logged branch; otherwise "S"
    // and "00".
    void AplicaFiliais(THistctb& Historico, bool TodasFiliais) const;

    // The history as the alteration stores it over the row of its code: an
    // account left empty keeps the stored one.
    THistctb ComoAlterado(const THistctb& Editado);

    // Each in one transaction of its own (or the caller's), with the
    // integration row (the deletion's first, while the row is there).
    // Pergunta answers whether every branch may use a history that asks.
    void Inclui(THistctb Historico, const std::function<bool()>& Pergunta);
    void Altera(const THistctb& Editado, const std::function<bool()>& Pergunta);
    void Exclui(const QString& Codigo);

    enum class Operacao { Inserir, Alterar, Excluir };
    // The register's report of a failed write: the operation, the table and
    // the database's reason on the next line.
    static QString TextoFalha(Operacao Qual, const std::exception& Erro);

    // A description as the listing prints it: the first 50 characters and,
    // when longer, characters 51 to 100 on a line of their own.
    static QStringList LinhasDescricao(const QString& Descricao);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
    bool porFilial_;
    QString filial_;
};
