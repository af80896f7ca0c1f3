#include "params/paranf.h"

TParanfDao::TParanfDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("PARANF");
    this->Conexao = Conexao;
    ClasseModelo = &TParanf::staticMetaObject;
}

std::unique_ptr<TParanf> TParanfDao::Busca(const TCondicaoSQL& Where)
{
    return Retornar<TParanf>(Where);
}

bool TParanfDao::Atualizar(const TParanf& Paranf, const TCondicaoSQL& Where)
{
    return TGenericDAO::Atualizar(TObjetoRtti(&Paranf), Where);
}

TObjetoRtti TParanfDao::CriarEntidade(TSQLQuery& DataSet)
{
    TObjetoRtti objeto = TGenericDAO::CriarEntidade(DataSet);
    // A NULL date reads as "no date", the zero date, as in a new model.
    auto* paranf = static_cast<TParanf*>(objeto.Endereco());
    if (paranf && !paranf->GetDataAlertaIBPT().isValid())
        paranf->SetDataAlertaIBPT(datas::dataZero());
    return objeto;
}
