/*
 * Builds the SQL for the eye consultations and moves rows between the table and column maps. One
 * column list, made on first use, decides what an insert writes: a map entry outside it is
 * ignored. Rows read back carry upper-case keys, the form the insert looks up, so a map from a
 * read can be inserted again. Insert and delete both reduce the consultation date to midnight,
 * which lets the delete find by equality what the insert wrote.
 */
#include "registers/customers/cliente_oftalmologico_dao.h"

#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

const QStringList& TClienteOftalmologicoDao::Colunas()
{
    // The lambda runs once, on the first call; later calls get a reference to the same list.
    static const QStringList colunas = [] {
        QStringList c = {u"CODCLIENTE"_s, u"DATACONS"_s, u"PACIENTE"_s, u"MEDICO"_s,
                         u"VALOR"_s,      u"ARMACAO"_s,  u"OBSERVACAO"_s};
        // Names are put together as distance, eye and measure: LONGE, OD and ESF give LONGEODESF.
        // Two eyes with five measures make ten columns for each distance.
        for (const QString& visao : {u"LONGE"_s, u"PERTO"_s}) {
            for (const QString& olho : {u"OD"_s, u"OE"_s})
                for (const QString& medida : {u"ESF"_s, u"CIL"_s, u"EIXO"_s, u"DNP"_s, u"ALTCO"_s})
                    c << visao + olho + medida;
            // The prism base columns carry only the first letter of the distance, as in
            // LOD_BASEPRISMA and POE_BASEPRISMA.
            const QString inicial = visao.left(1);
            c << inicial + u"OD_BASEPRISMA"_s << inicial + u"OE_BASEPRISMA"_s;
            c << visao + u"LENTES"_s << visao + u"LENTESCOR"_s << visao + u"LENTESFABRIC"_s;
        }
        c << u"PERTODE"_s << u"PERTOPARA"_s << u"PERTOENTRA"_s << u"PERTOSAI"_s << u"PRISMA"_s << u"TIPOPRISMA"_s;
        return c;
    }();
    return colunas;
}

QList<QVariantMap> TClienteOftalmologicoDao::Consultas(const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT * FROM CLIENTEOFTALMOLOGICO WHERE CODCLIENTE = :PCODCLIENTE ORDER BY DATACONS, PACIENTE"_s;
    q.ParamByName(u"PCODCLIENTE"_s).SetAsString(CodCliente);
    q.Open();
    QList<QVariantMap> linhas;
    for (; !q.Eof(); q.Next()) {
        QVariantMap linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
        linhas << linha;
    }
    q.Close();
    return linhas;
}

void TClienteOftalmologicoDao::Inclui(const QVariantMap& Consulta)
{
    // A column missing from the map stays out of the statement, so the table's default applies;
    // one present with a null value is written as NULL.
    QStringList colunas;
    for (const QString& c : Colunas())
        if (Consulta.contains(c))
            colunas << c;
    QStringList parametros;
    for (const QString& c : colunas)
        parametros << u":"_s + c;
    // The column names come from the table's own list, never from the row.
    TSQLQuery q(conexao_);
    q.SQL() << u"INSERT INTO CLIENTEOFTALMOLOGICO ("_s + colunas.join(u", "_s) + u") VALUES ("_s +
                   parametros.join(u", "_s) + u")"_s;
    for (const QString& c : colunas) {
        const QVariant v = Consulta.value(c);
        TParam& p = q.ParamByName(c);
        // Null is tested first, since the conversions below would turn it into 0 or an empty text.
        if (v.isNull() || !v.isValid())
            p.Clear();
        else if (c == u"DATACONS"_s)
            p.SetAsDateTime(v.toDate().startOfDay());
        else if (c == u"TIPOPRISMA"_s)
            p.SetAsInteger(v.toInt());
        else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
            p.SetAsFloat(v.toDouble());
        else
            p.SetAsString(v.toString());
    }
    q.ExecSQL();
}

void TClienteOftalmologicoDao::Exclui(const QString& CodCliente, const QDate& DataCons, const QString& Paciente)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"DELETE FROM CLIENTEOFTALMOLOGICO WHERE CODCLIENTE = :PCODCLIENTE AND DATACONS = :PDATACONS "
               "AND PACIENTE = :PPACIENTE"_s;
    q.ParamByName(u"PCODCLIENTE"_s).SetAsString(CodCliente);
    // The date is compared by equality, so it needs the same midnight form that Inclui writes.
    q.ParamByName(u"PDATACONS"_s).SetAsDateTime(DataCons.startOfDay());
    q.ParamByName(u"PPACIENTE"_s).SetAsString(Paciente);
    q.ExecSQL();
}
