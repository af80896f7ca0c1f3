// The small tax rules the item and billing checks share: IPI CST against
// the IPI enquadramento, a state's internal ICMS rate, the product's CEST
// and the PIS/COFINS suspension of the products of the "Lei do Bem".
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "refdata/localidades/estados_dao.h"

bool TImpostosItemDigEmNf::FCstIpiCompativelEnquadramento(const QString& CodEnquadramento, const QString& CstIpi)
{
    bool okCodigo = false;
    bool okCst = false;
    const int codigo = CodEnquadramento.trimmed().toInt(&okCodigo);
    const int cst = CstIpi.trimmed().toInt(&okCst);
    // Codes are compared as numbers, so "02" and "2" are the same CST. Empty or non-numeric text
    // in either code is incompatible.
    if (!okCodigo || !okCst)
        return false;
    const auto entre = [codigo](int De, int Ate) { return codigo >= De && codigo <= Ate; };
    // CST 52 passes with enquadramento 301 and fails with 999, while CST 50 falls to the default
    // and passes only with 999. The ranges and 999 never overlap.
    switch (cst) {
    case 2:
    case 52:
        return entre(301, 399);
    case 4:
    case 54:
        return entre(1, 99);
    case 5:
    case 55:
        return entre(101, 199);
    default:
        return codigo == 999;
    }
}

bool TImpostosItemDigEmNf::FEstadoTemAliquotaIcms(const QString& Estado)
{
    try {
        const std::unique_ptr<TEstados> estado = TEstadosDao(m_.Conexao()).Busca(Estado);
        // An unknown state and a state with rate zero give the same false. So does a failed read,
        // though that one warns first.
        return estado && estado->GetAliqicm() > 0;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao buscar a aliquota do cadastro de estado") + MensagemDe(e));
        return false;
    }
}

QString TImpostosItemDigEmNf::FCestProduto(const QString& CodProd)
{
    return TProdutoDaoImpl(m_.Conexao()).RetornaCodcest(CodProd);
}

void TImpostosItemDigEmNf::PAplicaMpDoBem()
{
    const std::unique_ptr<TProdutodetalhe> detalhe =
        TProdutodetalheDao(m_.Conexao()).RetornaProdutodetalhe(texto(QStringLiteral("CodProd")).trimmed());
    // A product without a detail row, or with another flag value, keeps the PIS/COFINS fields
    // already on the panel.
    if (!detalhe || detalhe->GetIncidempdobem() != 1)
        return;
    // CST and rate change together for both taxes, so no earlier rate stays beside the new CST.
    // Only the panel is changed here.
    definir(QStringLiteral("CSTPis"), QStringLiteral("09"));
    definir(QStringLiteral("CSTCofins"), QStringLiteral("09"));
    definir(QStringLiteral("AliqPis"), QStringLiteral("0"));
    definir(QStringLiteral("AliqCofins"), QStringLiteral("0"));
}
