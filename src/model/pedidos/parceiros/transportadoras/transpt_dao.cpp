/*
 * Reads and writes the carriers in TRANSPT. Whole carriers go through the generic model methods
 * keyed by CODTRANSPT, while the narrower reads run their own SELECT on a local query and copy the
 * values out before it is destroyed. A carrier that is not found is an ordinary result, not an
 * error. Failed writes are passed to pedidos::FalhaDeEscrita with the operation and the class
 * name; failed reads are not caught here.
 */
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

TTransptDao::TTransptDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TRANSPT"), {QStringLiteral("CODTRANSPT")})
{
}

std::unique_ptr<TTranspt> TTransptDao::RetornaTransportadora(const QString& Codtranspt)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODTRANSPT = :CODTRANSPT"),
                                 {{QStringLiteral("CODTRANSPT"), Codtranspt}}));
}

std::optional<QPair<QString, QString>> TTransptDao::NomeEPlaca(const QString& Codtranspt)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOME, PLACA FROM TRANSPT WHERE CODTRANSPT = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codtranspt);
    q.Open();
    // The empty optional means there is no such carrier; a carrier with blank name and plate still
    // gives a pair.
    if (q.IsEmpty())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("NOME")).AsString(),
                     q.FieldByName(QStringLiteral("PLACA")).AsString());
}

QList<TTranspt> TTransptDao::PesquisaPorNome(const QString& Texto)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOME, CODTRANSPT, PLACA, CGCCPF, INSCEST FROM TRANSPT WHERE NOME LIKE :NOME "
                              "ORDER BY NOME");
    // "TRANS" is bound as "TRANS%". An empty text becomes "%", which matches each name except
    // NULL.
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Texto + QLatin1Char('%'));
    q.Open();
    QList<TTranspt> encontradas;
    for (; !q.Eof(); q.Next()) {
        // Only the five selected columns are filled; the others keep their starting values. Read
        // the carrier with RetornaTransportadora before passing it to Altera, which would
        // otherwise write those blanks over the stored data.
        TTranspt t;
        t.SetNome(q.FieldByName(QStringLiteral("NOME")).AsString());
        t.SetCodtranspt(q.FieldByName(QStringLiteral("CODTRANSPT")).AsString());
        t.SetPlaca(q.FieldByName(QStringLiteral("PLACA")).AsString());
        t.SetCgccpf(q.FieldByName(QStringLiteral("CGCCPF")).AsString());
        t.SetInscest(q.FieldByName(QStringLiteral("INSCEST")).AsString());
        encontradas << t;
    }
    return encontradas;
}

QList<TTransportadoraListada> TTransptDao::ListaPorNome()
{
    QList<TTransportadoraListada> lista;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODTRANSPT, NOME, PLACA, INSCEST, TRANSPORTEPROPRIO FROM TRANSPT ORDER BY NOME");
    q.Open();
    // Fields are taken by position and the struct is filled in order, so the SELECT list and the
    // members of TTransportadoraListada must change together.
    for (; !q.Eof(); q.Next())
        lista << TTransportadoraListada{q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(),
                                        q.Fields(2).AsString().trimmed(), q.Fields(3).AsString().trimmed(),
                                        q.Fields(4).AsString().trimmed()};
    return lista;
}

QString TTransptDao::RetornaEstado(const QString& Codtranspt)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ESTADO FROM TRANSPT WHERE CODTRANSPT = :COD");
    q.ParamByName(QStringLiteral("COD")).SetAsString(Codtranspt);
    q.Open();
    // Trimming lets the caller compare the state directly, even when the column pads it with
    // blanks.
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QString TTransptDao::RetornaTransporteProprio(const QString& Codtranspt)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TRANSPORTEPROPRIO FROM TRANSPT WHERE CODTRANSPT = :COD");
    q.ParamByName(QStringLiteral("COD")).SetAsString(Codtranspt);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QMap<QString, QString> TTransptDao::RetornaDadosDanfe(const QString& CodTranspt)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOME, CGCCPF, PESSOA_FJ, ENDERECO, BAIRRO, CODCIDADE, ESTADO, INSCEST FROM TRANSPT "
                              "WHERE CODTRANSPT = :CODTRANSPT");
    q.ParamByName(QStringLiteral("CODTRANSPT")).SetAsString(CodTranspt);
    q.Open();
    QMap<QString, QString> r;
    // The map takes its keys from the query's field names, so a column added to the SELECT appears
    // in it without further code. Without a row the loop is skipped and the map stays empty.
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            r[q.Fields(i).FieldName()] = q.Fields(i).AsString();
    q.Close();
    return r;
}

QString TTransptDao::UltimoCodigo()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT MAX(CODTRANSPT) FROM TRANSPT");
    q.Open();
    // MAX returns a row even for an empty table, so it is the NULL in it, read as text, that
    // stands for no carriers.
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

void TTransptDao::Insere(const TTranspt& Transpt)
{
    try {
        InserirModelo(const_cast<TTranspt*>(&Transpt));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTransptDao", e);
    }
}

bool TTransptDao::Altera(const TTranspt& Transpt)
{
    try {
        // The update returns the number of rows changed; 0 means no row has this code.
        return AtualizarModelo(&Transpt) > 0;
    } catch (const std::exception& e) {
        // No value is returned after this call, so FalhaDeEscrita must leave by throwing; the same
        // holds in Exclui.
        pedidos::FalhaDeEscrita("atualizar", "TTransptDao", e);
    }
}

bool TTransptDao::Exclui(const QString& CodTranspt)
{
    try {
        // Deleting by model needs just the key, so a blank carrier with its code set is enough.
        TTranspt chave;
        chave.SetCodtranspt(CodTranspt);
        return ExcluirModelo(&chave) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TTransptDao", e);
    }
}
