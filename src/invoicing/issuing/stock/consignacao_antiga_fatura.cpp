// The older consignment tables: ESPECON (settlements of consigned goods) and
// MERCCON (the goods consigned), written row by row as their routines ask.
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/stock/consignacao_fatura.h"
#include "invoicing/issuing/stock/consignacao_antiga_dao.h"
#include "invoicing/issuing/motor_fatura.h"

#include <QDateTime>

TConsignacaoFatura::TConsignacaoFatura(TMotorFatura& Motor) : m_(Motor) {}

TConsignacaoFatura::~TConsignacaoFatura() = default;

TSQLQuery& TConsignacaoFatura::EspeCon()
{
    // Created on first use and kept for the life of this object. Every caller shares this one
    // query, so a new search discards the row found before.
    if (!espeCon_)
        espeCon_ = std::make_unique<TSQLQuery>(m_.Conexao());
    return *espeCon_;
}

// Leaves the shared query open on the first match. That is the state action "A" of FGravaEspeCon
// needs, so EspeCon() can be passed to it as DataSet after a true result.
bool TConsignacaoFatura::FLocalizaEspeCon(const QString& CodEmpresa, const QString& TipoAgente,
                                          const QString& CodigoAgente, const QString& TipoMovConsig,
                                          const QString& Documento, const QString& DocumentoQueBaixou,
                                          const QString& CodProd)
{
    TSQLQuery& q = EspeCon();
    TEspeconDao(m_.Conexao())
        .AbreBaixa(q, CodEmpresa, TipoAgente, CodigoAgente, TipoMovConsig, Documento, DocumentoQueBaixou, CodProd);
    return !q.IsEmpty();
}

// "I" inserts from the arguments and ignores DataSet; "A" changes the row DataSet stands on and
// uses only QuantidadeBaixa and DocumentoBaixado. Another action writes nothing. The result is
// true in each case, and a failed write arrives as an exception.
bool TConsignacaoFatura::FGravaEspeCon(const QString& Acao, const QString& CodEmpresa, const QString& CodigoAgente,
                                       const QString& TipoAgente, const QString& Documento,
                                       const QString& DocumentoBaixado, const QString& TipoMovConsig,
                                       const QString& CodProd, const QString& CodGrade, int Sequencia,
                                       const QDate& Dt_Movimento, double QuantidadeBaixa, TSQLQuery& DataSet)
{
    if (Acao == QLatin1String("I"))
        TEspeconDao(m_.Conexao())
            .Insere(CodEmpresa, CodigoAgente, TipoAgente, Documento, DocumentoBaixado, TipoMovConsig, CodProd,
                    CodGrade, Sequencia, Dt_Movimento, QuantidadeBaixa);
    else if (Acao == QLatin1String("A"))
        TEspeconDao(m_.Conexao()).AlteraBaixa(DataSet, QuantidadeBaixa, DocumentoBaixado);
    return true;
}

// Follows the same two actions for MERCCON. With "A" only cost, unit value and Quantidade are
// used, so QuantidadeBaixada has an effect on insertion alone.
bool TConsignacaoFatura::FGravaMercCon(const QString& Acao, const QString& CodEmpresa, const QString& CodigoAgente,
                                       const QString& TipoAgente, const QString& Documento,
                                       const QString& TipoMovConsig, const QString& CodProd, const QString& CodGrade,
                                       int Sequencia, const QDate& Dt_Movimento, double Pr_Custo, double ValorUnit,
                                       double Quantidade, double QuantidadeBaixada, TSQLQuery& DataSet)
{
    if (Acao == QLatin1String("I"))
        TMercconDao(m_.Conexao())
            .Insere(CodEmpresa, CodigoAgente, TipoAgente, Documento, TipoMovConsig, CodProd, CodGrade, Sequencia,
                    Dt_Movimento, Pr_Custo, ValorUnit, Quantidade, QuantidadeBaixada);
    else if (Acao == QLatin1String("A"))
        TMercconDao(m_.Conexao()).AlteraMercadoria(DataSet, Pr_Custo, ValorUnit, Quantidade);
    return true;
}

// An empty table gives 1. The number is not reserved: repeated calls return the same one until a
// row using it is inserted.
int TConsignacaoFatura::FSeqMerCon()
{
    return TMercconDao(m_.Conexao()).MaiorSequencia() + 1;
}
