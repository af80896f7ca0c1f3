#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;
class TSQLConnection;

// The fiscal classifications register without its window: the
// classifications by their four-character code, the code an inclusion
// shows, the checks of the typed code and of each field, the DCTF revenue
// codes of PIS and of COFINS, whether a product uses a classification, and
// the writes, each in one transaction with its integration row (table
// "ClasFisc") when the installation integrates. Works on the caller's
// connection (not owned); database errors reach the caller unchanged.
class TCadastroClassificacaoFiscalBO {
public:
    explicit TCadastroClassificacaoFiscalBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    // Every classification in code order.
    std::unique_ptr<TColClasfisc> Lista();
    std::unique_ptr<TClasfisc> Retorna(const QString& Codigo);
    // The code an inclusion shows (the generator's next free value).
    QString CodigoPrevisto();
    // A numeric code zero-padded to four; any other text trimmed.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank is refused; then an inclusion wants a code not there and every
    // other operation one that is.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);

    // The digits of a text, trimmed.
    static QString Digitos(const QString& Texto);
    // The NBM: blank is refused except for a branch of Mato Grosso ("MT");
    // otherwise 2 to 10 digits.
    static TCodigoCadastro ConfereNbm(const QString& Nbm, const QString& EstadoFilial);
    // The NCM, as typed (reduced to its digits first): a number known to the
    // official table, not blank, 2 to 8 digits. A code the official table
    // refuses is told by the table's own warning: Avisado then.
    static TCodigoCadastro ConfereNcm(const QString& Ncm, bool& Avisado);
    // A DCTF code: blank passes; otherwise it must be one of Codigos, else
    // NaoCadastrado.
    static TCodigoCadastro ConfereDctf(const QString& Codigo, const QStringList& Codigos,
                                       const QString& NaoCadastrado);

    // The state of the branch (Filiais.Estado), trimmed; empty without it.
    QString EstadoFilial(const QString& CodEmpresa);
    // Whether the branch is of the Simples Nacional (regime code 1).
    static bool SimplesNacional(TSQLConnection* Conexao, const QString& CodEmpresa);
    // The DCTF revenue codes of PIS ("P") or COFINS ("C"): code and description.
    QList<QPair<QString, QString>> CodigosDctf(const QString& PisCofins);

    bool EmUso(const QString& Codigo);

    // The classification gets the generator's next free code, drawn in the
    // save's transaction, and the integration row carries that code, which
    // is answered.
    QString Inclui(TClasfisc Clasfisc);
    void Altera(const TClasfisc& Clasfisc);
    void Exclui(const QString& Codigo);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
