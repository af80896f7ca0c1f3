/*
 * Works out the default PIS/COFINS codes and rates of a product line and the amounts they give.
 * RetornaPisCofinsProduto gathers the data from the database and hands it to PisCofinsProduto,
 * which holds the rules and touches no database itself. The amounts are computed at each call from
 * the line's current fields, so Valor and ValorAdicional can be filled in after the line is
 * created.
 */
#include "model/impostos/codigos/piscofins/class_pis_cofins.h"

#include "core/db/sql_connection.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "core/funcoes/funcoes.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <optional>

namespace {

// One contribution's code and rate.
struct CodigoPisCofins {
    QString Cst;
    double Aliquota = 0;
};

}  // namespace

std::unique_ptr<TClassPisCofins> TClassPisCofins::RetornaPisCofinsProduto(TSQLConnection* Conexao,
                                                                          int TipoOperacao, int NaoGeraPisCofins,
                                                                          const QString& CodProd)
{
    std::optional<TCodigosProduto> codigos;
    // The detail row is read only in the cases where PisCofinsProduto will look at it.
    if (NaoGeraPisCofins == 0 && (TipoOperacao == 0 || TipoOperacao == 1)) {
        TProdutodetalheDao::TPisCofins d;
        if (TProdutodetalheDao(Conexao).RetornaPisCofins(CodProd, d))
            codigos = TCodigosProduto{d.PisEntCst, d.AliqPisEnt, d.CofinsEntCst, d.AliqCofinsEnt,
                                      d.PisCst,    d.AliqPis,    d.CofinsCst,    d.AliqCofins};
    }
    // The rates are passed as a function, so the parameters are not read when PisCofinsProduto
    // returns early. The pointer refers to the local optional, which outlives the call.
    return PisCofinsProduto(TipoOperacao, NaoGeraPisCofins, CodProd, codigos ? &*codigos : nullptr, [Conexao] {
        if (const std::unique_ptr<TParatlm> paratlm = TParametrosBO::NovaInstancia(Conexao)->BuscaParatlm())
            return std::make_pair(paratlm->GetPercpis(), paratlm->GetPerccofins());
        // Without a parameter record both rates are 0, so missing codes become untaxed ones.
        return std::make_pair(0.0, 0.0);
    });
}

std::unique_ptr<TClassPisCofins> TClassPisCofins::PisCofinsProduto(
    int TipoOperacao, int NaoGeraPisCofins, const QString& CodProd, const TCodigosProduto* Detalhe,
    const std::function<std::pair<double, double>()>& PercDaFilial)
{
    auto linha = std::make_unique<TClassPisCofins>();
    linha->CodProd = CodProd;
    if (NaoGeraPisCofins != 0) {
        linha->CstPis = linha->CstCofins = QStringLiteral("99");
        return linha;
    }
    if (TipoOperacao != 0 && TipoOperacao != 1)
        return linha;

    // The product's codes for this direction, empty when it has no detail row.
    const bool entrada = TipoOperacao == 0;
    CodigoPisCofins pisProduto, cofinsProduto;
    if (Detalhe) {
        pisProduto = {entrada ? Detalhe->PisEntCst : Detalhe->PisCst,
                      entrada ? Detalhe->AliqPisEnt : Detalhe->AliqPis};
        cofinsProduto = {entrada ? Detalhe->CofinsEntCst : Detalhe->CofinsCst,
                         entrada ? Detalhe->AliqCofinsEnt : Detalhe->AliqCofins};
    }
    const std::pair<double, double> perc = PercDaFilial();
    const double percPis = perc.first;
    const double percCofins = perc.second;

    // A missing code takes the branch's rate: the taxed code when there is a
    // rate, else the untaxed one (with the other code missing too, "98" on
    // entry, "99" on exit; alone, "99").
    const QString tributado = entrada ? QStringLiteral("50") : QStringLiteral("01");
    const QString semAliquotaAmbos = entrada ? QStringLiteral("98") : QStringLiteral("99");
    const bool temPis = !pisProduto.Cst.isEmpty();
    const bool temCofins = !cofinsProduto.Cst.isEmpty();
    // Gives the code and rate for a contribution the product leaves blank. On an entry with both
    // codes missing and rates of 1.65 and 0, PIS gets "50" at 1.65 and COFINS gets "98" at 0. If
    // both rates are 0, both get "99", because "98" also needs one rate above zero.
    const auto padrao = [&](double Perc, bool OutroPresente) -> CodigoPisCofins {
        if (Perc > 0)
            return {tributado, Perc};
        const bool outroSemAliquota = !OutroPresente && (percPis > 0 || percCofins > 0);
        return {outroSemAliquota ? semAliquotaAmbos : QStringLiteral("99"), 0};
    };
    // A code of the product's own keeps its own rate, even a rate of 0; the branch's rate is never
    // combined with it.
    const CodigoPisCofins pis = temPis ? pisProduto : padrao(percPis, temCofins);
    const CodigoPisCofins cofins = temCofins ? cofinsProduto : padrao(percCofins, temPis);
    linha->CstPis = pis.Cst;
    linha->AliqPis = pis.Aliquota;
    linha->CstCofins = cofins.Cst;
    linha->AliqCofins = cofins.Aliquota;
    return linha;
}

double TClassPisCofins::Base() const
{
    // The sum is rounded before any rate is applied, so PIS and COFINS start from the same amount
    // in cents. An override of Base changes both.
    return TFuncoes::Arredondar(2, Valor + ValorAdicional);
}

double TClassPisCofins::ValorPis() const
{
    // For example, a base of 100.35 at 1.65 gives 1.655775, returned as 1.66.
    return TFuncoes::Arredondar(2, Base() * AliqPis / 100);
}

double TClassPisCofins::ValorCofins() const
{
    return TFuncoes::Arredondar(2, Base() * AliqCofins / 100);
}
