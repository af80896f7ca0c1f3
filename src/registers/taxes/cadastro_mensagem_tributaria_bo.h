#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "model/impostos/codigos/tabmens_dao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The tax messages register without its window: the messages by their
// three-digit code, the code an inclusion proposes, the checks of the typed
// code and of the period of validity, whether a product names a message,
// and the writes, each in one transaction with its integration row (table
// "TabMens") when the installation integrates. Works on the caller's
// connection (not owned); database errors reach the caller unchanged.
class TCadastroMensagemTributariaBO {
public:
    explicit TCadastroMensagemTributariaBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    QList<TMensagemTributaria> Lista();
    std::optional<TMensagemTributaria> Retorna(const QString& Codigo);
    // The highest code plus one, three digits (the code after 999 is 000);
    // "001" for an empty table.
    TProximoCodigo ProximoCod();
    // The typed code zero-padded to three digits.
    static QString CodigoCompleto(const QString& Digitado);
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    bool EmUso(const QString& Codigo);

    void Inclui(const TMensagemTributaria& Mensagem);
    void Altera(const TMensagemTributaria& Mensagem);
    void Exclui(const QString& Codigo);

    // What a check of the period found: the warning (empty when it passed)
    // and the field to clear and focus.
    struct TPeriodoConferido {
        QString Aviso;
        bool NaFinal = false;
        bool Aceito() const { return Aviso.isEmpty(); }
    };
    // The start (or end) date left: a filled date is completed from today
    // and written back "dd/mm/yyyy"; then both dates or neither, and the
    // start not after the end. Texts as the masked edits give them.
    static TPeriodoConferido ConfereDataInicial(QString& Inicial, QString& Final);
    static TPeriodoConferido ConfereDataFinal(QString& Inicial, QString& Final);
    // Whether a masked date holds nothing but its separators and blanks.
    static bool DataEmBranco(const QString& Texto);
    // The date of a masked text; invalid (stored empty) when blank or no
    // date.
    static QDate LeData(const QString& Texto);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
