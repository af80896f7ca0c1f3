#include "refdata/estados_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

bool flagUmEstado(TField& Campo) { return Campo.AsInteger() == 1; }

std::unique_ptr<TEstados> mapeiaEstado(TSQLQuery& q)
{
    auto e = std::make_unique<TEstados>();
    e->SetEstado(q.FieldByName(QStringLiteral("ESTADO")).AsString());
    e->SetAliqicm(q.FieldByName(QStringLiteral("ALIQICM")).AsFloat());
    e->AliqIcmsST = q.FieldByName(QStringLiteral("ALIQICMSST")).AsFloat();
    e->BaseIcmsST = q.FieldByName(QStringLiteral("BASEICMSST")).AsFloat();
    e->Mva = q.FieldByName(QStringLiteral("MVA")).AsFloat();
    e->UsaConvenioICMS5291 = q.FieldByName(QStringLiteral("USACONVENIOICMS5291")).AsInteger();
    e->DescBaseIcmsST = flagUmEstado(q.FieldByName(QStringLiteral("DESCBASEICMSST")));
    e->DescAbateIcms = flagUmEstado(q.FieldByName(QStringLiteral("DESCABATEICMS")));
    return e;
}

}  // namespace

std::unique_ptr<TEstados> TEstadosDao::Busca(const QString& Estado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Estados") << QStringLiteral("Where ESTADO = :ESTADO");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto e = std::make_unique<TEstados>();
    e->SetEstado(q.FieldByName(QStringLiteral("ESTADO")).AsString());
    e->SetAliqicm(q.FieldByName(QStringLiteral("ALIQICM")).AsFloat());
    e->AliqIcmsST = q.FieldByName(QStringLiteral("ALIQICMSST")).AsFloat();
    e->BaseIcmsST = q.FieldByName(QStringLiteral("BASEICMSST")).AsFloat();
    e->Mva = q.FieldByName(QStringLiteral("MVA")).AsFloat();
    if (TField* f = q.FindField(QStringLiteral("USACONVENIOICMS5291")))
        e->UsaConvenioICMS5291 = f->AsInteger();
    if (TField* f = q.FindField(QStringLiteral("DESCBASEICMSST")))
        e->DescBaseIcmsST = flagUmEstado(*f);
    if (TField* f = q.FindField(QStringLiteral("DESCABATEICMS")))
        e->DescAbateIcms = flagUmEstado(*f);
    return e;
}

std::unique_ptr<TColEstados> TEstadosDao::Lista()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Estados ");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColEstados>();
    for (q.First(); !q.Eof(); q.Next())
        lista->Adiciona(mapeiaEstado(q));
    return lista;
}
