/*
 * Reads, numbers, adds and removes the photos of a customer in FOTOCLIENTE, where customer code
 * and sequence together pick out a photo. Each method runs one parameterised statement on the
 * connection given to the constructor and keeps no state between calls.
 */
#include "registers/customers/foto_cliente_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

TFotoClienteDao::TFotoClienteDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

// A customer without photos gives an empty list.
QList<TFotoCliente> TFotoClienteDao::FotosDoCliente(const QString& CodCliente)
{
    QList<TFotoCliente> fotos;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODCLIENTE, SEQUENCIA, FOTO FROM FOTOCLIENTE WHERE CODCLIENTE = :PCODCLIENTE "
               "ORDER BY SEQUENCIA"_s;
    q.ParamByName(u"PCODCLIENTE"_s).SetAsString(CodCliente);
    q.Open();
    while (!q.Eof()) {
        fotos.append({q.FieldByName(u"CODCLIENTE"_s).AsString(), q.FieldByName(u"SEQUENCIA"_s).AsInteger(),
                      q.FieldByName(u"FOTO"_s).AsBytes()});
        q.Next();
    }
    return fotos;
}

int TFotoClienteDao::MaxSequencia(const QString& CodCliente)
{
    const QVariant v =
        db::PrimeiroValor(conexao_, u"SELECT MAX(SEQUENCIA) FROM FOTOCLIENTE WHERE (CODCLIENTE = :PCODCLIENTE)"_s,
                          {{u"PCODCLIENTE"_s, CodCliente}});
    // MAX over no rows yields NULL, turned into 0 here. With sequences 1, 2 and 5 the result is 5,
    // not the number of photos.
    return v.isNull() ? 0 : v.toInt();
}

// The sequence is stored as it comes in Foto; choosing a free one is up to the caller.
void TFotoClienteDao::Inserir(const TFotoCliente& Foto)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES (:PCODCLIENTE, :PSEQUENCIA, :PFOTO)"_s;
    q.ParamByName(u"PCODCLIENTE"_s).SetAsString(Foto.CodCliente);
    q.ParamByName(u"PSEQUENCIA"_s).SetAsInteger(Foto.Sequencia);
    q.ParamByName(u"PFOTO"_s).SetAsBlob(Foto.Foto);
    q.ExecSQL();
}

// The other photos keep their sequences, so a deletion can leave a gap.
int TFotoClienteDao::Excluir(const QString& CodCliente, int Sequencia)
{
    return db::ExecutarSql(conexao_,
                           u"DELETE FROM FOTOCLIENTE WHERE (CODCLIENTE = :PCODCLIENTE) AND (SEQUENCIA = :PSEQUENCIA)"_s,
                           {{u"PCODCLIENTE"_s, CodCliente}, {u"PSEQUENCIA"_s, Sequencia}});
}
