#pragma once

#include "registers/taxes/processoreferenciado.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;

// The referenced processes register of one SPED register kind ("1010"
// judicial actions, "1020" administrative processes) without its window:
// the nature lists, the checks of the fields, the save that refuses a
// number already registered under the same kind, the deletion that keeps a
// process documents use, and the query of a period. Works on the caller's
// connection (not owned); failures reach the caller.
class TCadastroProcessoReferenciadoBO {
public:
    TCadastroProcessoReferenciadoBO(TSQLConnection* Conexao, QString NumReg);

    static inline const QString kAcaoJudicial = QStringLiteral("1010");
    static inline const QString kProcessoAdministrativo = QStringLiteral("1020");

    const QString& NumReg() const { return numReg_; }
    bool AcaoJudicial() const { return numReg_ == kAcaoJudicial; }

    // The nature list of the register kind, as the maintenance list shows it.
    static QStringList Naturezas(const QString& NumReg);
    // The list entry of a stored code; the first entry for a code not in it.
    static int IndiceNatureza(const QString& NumReg, const QString& Codigo);
    // The code of a list entry: its first three characters, trimmed.
    static QString CodigoNatureza(const QString& Texto);
    // The nature as the query grid shows it (code 12 of the judicial actions
    // without its final full stop).
    static QString NaturezaConsulta(const QString& NumReg, const QString& Codigo);

    // The field a refused process sends the user back to.
    enum class Campo { Nenhum, NumProc, SecJud, Vara, Natureza, Data, Descricao };
    struct TRecusa {
        Campo campo = Campo::Nenhum;
        QString Texto;
        bool Aceita() const { return campo == Campo::Nenhum; }
    };
    // The fields as typed; Natureza is the list entry (-1: none chosen),
    // Data the date edit's text ("  /  /    " or empty when blank).
    struct TCampos {
        QString NumProc;
        QString SecJud;
        QString Vara;
        int Natureza = -1;
        QString Data;
        QString Descricao;
    };

    // The check of one text field (empty: accepted).
    QString ConfereTexto(Campo campo, const QString& Texto) const;
    // The decision date completed in place; the text that refuses it (then
    // the date is emptied), or empty.
    static QString ConfereData(QString& Data);
    // Every check of Ok in the register's order; the date completed in place.
    TRecusa Confere(TCampos& Campos) const;
    // The row the fields make (trimmed texts, the register kind, the nature
    // code, the date).
    TProcessoreferenciado Linha(const TCampos& Campos) const;

    // Inserts a new process (the database draws its ID) unless its number
    // is already registered under the kind: then the warning, nothing written.
    QString Inclui(const TProcessoreferenciado& Processo);
    void Altera(const TProcessoreferenciado& Processo);
    // True when documents, branches or operation types reference the process.
    bool EmUso(int Id);
    void Exclui(int Id);
    // The kind's processes, dated within the period when both dates are
    // given (both included); nullptr when none.
    std::unique_ptr<TColProcessoreferenciado> Filtra(const QDate& Inicio, const QDate& Fim);

private:
    TSQLConnection* conexao_;
    QString numReg_;
};
