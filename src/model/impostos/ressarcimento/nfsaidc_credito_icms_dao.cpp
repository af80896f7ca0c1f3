#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"

TNfSaidcCreditoICMSDao::TNfSaidcCreditoICMSDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("NFSAIDC_CREDITO_ICMS");
    ClasseModelo = &TNfSaidcCreditoICMS::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TNfSaidcCreditoICMS> TNfSaidcCreditoICMSDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TNfSaidcCreditoICMS>(Where);
}
