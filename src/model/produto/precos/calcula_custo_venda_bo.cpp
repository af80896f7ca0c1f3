/*
 * Works out a product's cost, sale price and operating profit from a purchase price and a set of
 * percentages. Calcular picks each input from an entry invoice, the last calculation or the
 * configured default, as the settings say, and then derives the values. Recalcular derives them
 * again on an object the caller already holds. Both end in calcularValores, whose steps build on
 * one another: purchase base, cost, sale price, ICMS to be paid, operating cost and profit. The
 * tables above it pair percentages with values and settings with fields, so a new component
 * usually means a new entry there.
 */
#include "model/produto/precos/calcula_custo_venda_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/produto/precos/configuracao_calculo_manual_dao.h"
#include "model/produto/precos/preco_custo_venda_calculado_dao.h"

#include <QMetaProperty>

namespace {

using TCalculo = TPrecoCustoVendaCalculado;

double arred4(double Valor)
{
    // Applied at each step and not just at the end, so later steps work on the rounded figures
    // that the object holds.
    return TFuncoes::Arredondar(4, Valor);
}

// A percentage and the value it gives.
struct Par {
    double (TCalculo::*perc)() const;
    void (TCalculo::*vlr)(const double&);
};

// Components whose value is a share of the ICMS base of the purchase, of the
// purchase price and of the sale price.
const Par kSobreBaseCompra[] = {
    {&TCalculo::GetPERCICMSINCLUIDOPRECO, &TCalculo::SetVLRICMSINCLUIDOPRECO},
    {&TCalculo::GetPERCDIFERENCAICMS, &TCalculo::SetVLRDIFERENCAICMS},
    {&TCalculo::GetPERCSUBSTTRIBUTARIA, &TCalculo::SetVLRSUBSTTRIBUTARIA},
};
const Par kSobrePrecoCompra[] = {
    {&TCalculo::GetPERCIPI, &TCalculo::SetVLRIPI},
    {&TCalculo::GetPERCFRETE, &TCalculo::SetVLRFRETE},
    {&TCalculo::GetPERCSEGURO, &TCalculo::SetVLRSEGURO},
    {&TCalculo::GetPERCDESPESASACESSORIAS, &TCalculo::SetVLRDESPESASACESSORIAS},
    {&TCalculo::GetPERCOUTRASDESPESAS, &TCalculo::SetVLROUTRASDESPESAS},
};
const Par kSobrePrecoVenda[] = {
    {&TCalculo::GetPERCCUSTOVARIAVEL, &TCalculo::SetVLRCUSTOVARIAVEL},
    {&TCalculo::GetPERCCUSTOFIXO, &TCalculo::SetVLRCUSTOFIXO},
    {&TCalculo::GetPERCBONUS, &TCalculo::SetVLRBONUS},
    {&TCalculo::GetPERCCOMISSAO, &TCalculo::SetVLRCOMISSAO},
};

// The components whose percentage follows the settings' source: the
// settings' columns (name + "NFPARAM", name + "VLRDEFAULT") and the
// calculation's field.
struct Componente {
    const char* configuracao;
    const char* campo;
};
// The first name is a prefix and the second the target: "IPI" reads IPINFPARAM and IPIVLRDEFAULT
// and fills PERCIPI. Both must match the Qt property names exactly, including case.
const Componente kComponentes[] = {
    {"PRECOCOMPRA", "PRECOCOMPRA"},
    {"REDICMSCOMPRA", "PERCREDBASEICMSCOMPRA"},
    {"ICMSINCLUSO", "PERCICMSINCLUIDOPRECO"},
    {"DIFERENCAICMS", "PERCDIFERENCAICMS"},
    {"SUBSTRIBUTARIA", "PERCSUBSTTRIBUTARIA"},
    {"IPI", "PERCIPI"},
    {"FRETE", "PERCFRETE"},
    {"SEGURO", "PERCSEGURO"},
    {"DESPESASACESSORIAS", "PERCDESPESASACESSORIAS"},
    {"OUTRASDESPESAS", "PERCOUTRASDESPESAS"},
    {"REDICMSVENDA", "PERCREDBASEICMSVENDA"},
    {"CUSTOVARIAVEL", "PERCCUSTOVARIAVEL"},
    {"CUSTOFIXO", "PERCCUSTOFIXO"},
    {"BONUS", "PERCBONUS"},
    {"COMISSAO", "PERCCOMISSAO"},
};

// Finds a gadget's property by name. An unknown name raises nothing: Qt gives an invalid property,
// which reads as 0 and ignores writes, so a misspelt table entry would silently lose its
// component.
template <class M>
QMetaProperty propriedade(const QByteArray& Nome)
{
    const QMetaObject& classe = M::staticMetaObject;
    return classe.property(classe.indexOfProperty(Nome.constData()));
}

// Every value from the purchase price and the percentages. With
// Substituicao, a tax substitution leaves no ICMS to be paid; without it,
// or without a substitution, the ICMS to be paid is computed from its rate
// when it has one and otherwise kept.
void calcularValores(TCalculo& p, bool Substituicao)
{
    const double compra = p.GetPRECOCOMPRA();
    // Set before the loop below, which takes its shares from it: a purchase price of 100 with a
    // 10% reduction gives a base of 90, and a 5% component on it gives 4.5.
    p.SetVLRBASEICMSCOMPRA(arred4((1 - p.GetPERCREDBASEICMSCOMPRA() / 100) * compra));
    for (const Par& c : kSobreBaseCompra)
        (p.*c.vlr)(arred4((p.*c.perc)() / 100 * p.GetVLRBASEICMSCOMPRA()));
    for (const Par& c : kSobrePrecoCompra)
        (p.*c.vlr)(arred4((p.*c.perc)() / 100 * compra));
    // The ICMS included in the price is shown and stored, not subtracted.
    p.SetPRECOCUSTO(arred4(compra + p.GetVLRDIFERENCAICMS() + p.GetVLRSUBSTTRIBUTARIA() + p.GetVLRIPI()
                           + p.GetVLRFRETE() + p.GetVLRSEGURO() + p.GetVLRDESPESASACESSORIAS()
                           + p.GetVLROUTRASDESPESAS()));
    // A margin over the cost.
    p.SetPRECOVENDA(arred4((p.GetPERCMARKUP() / 100 + 1) * p.GetPRECOCUSTO()));
    // With a cost of 120 and a markup of 50, the sale price is 180; a 10% reduction then gives a
    // sale base of 162.
    p.SetVLRBASEICMSVENDA(arred4((1 - p.GetPERCREDBASEICMSVENDA() / 100) * p.GetPRECOVENDA()));
    if (Substituicao && p.GetPERCSUBSTTRIBUTARIA() != 0) {
        // The rate is cleared along with the value, so it does not come back if the substitution
        // is removed and the object is recalculated.
        p.SetPERCICMSRECOLHER(0);
        p.SetVLRICMSRECOLHER(0);
    } else if (p.GetPERCICMSRECOLHER() > 0) {
        // The ICMS already counted on the purchase is deducted: 18% of a base of 162 is 29.16, and
        // with 5 included in the price and 2 of difference, 22.16 remains.
        p.SetVLRICMSRECOLHER(arred4(p.GetPERCICMSRECOLHER() / 100 * p.GetVLRBASEICMSVENDA()
                                    - p.GetVLRICMSINCLUIDOPRECO() - p.GetVLRDIFERENCAICMS()));
    }
    // These shares depend on the sale price and enter the operating cost below, so they belong
    // between the two.
    for (const Par& c : kSobrePrecoVenda)
        (p.*c.vlr)(arred4((p.*c.perc)() / 100 * p.GetPRECOVENDA()));
    p.SetPRECOCUSTOOPERACIONAL(arred4(p.GetPRECOCUSTO() + p.GetVLRICMSRECOLHER() + p.GetVLRCUSTOVARIAVEL()
                                      + p.GetVLRCUSTOFIXO() + p.GetVLRBONUS() + p.GetVLRCOMISSAO()));
    p.SetVLRLUCROOPERACIONAL(arred4(p.GetPRECOVENDA() - p.GetPRECOCUSTOOPERACIONAL()));
    // The percentage is relative to the sale price, not to the cost: a sale price of 180 and an
    // operating cost of 153 leave 27, which is 15%.
    p.SetPERCLUCROOPERACIONAL(arred4(TFuncoes::Dividir(p.GetVLRLUCROOPERACIONAL() * 100, p.GetPRECOVENDA())));
}

QString filialLogada()
{
    return TSessao::get()->RetornaFilial()->GetCodempresa();
}

std::unique_ptr<TCalculaCustoVendaBO> g_calculaCustoVenda;

}  // namespace

TCalculaCustoVendaBO* TCalculaCustoVendaBO::get()
{
    // Created on first use and again after destruirInstancia, which invalidates the pointers
    // handed out before; callers should call get() each time instead of keeping the result.
    if (!g_calculaCustoVenda)
        g_calculaCustoVenda.reset(new TCalculaCustoVendaBO());
    return g_calculaCustoVenda.get();
}

void TCalculaCustoVendaBO::destruirInstancia()
{
    g_calculaCustoVenda.reset();
}

std::unique_ptr<TPrecoCustoVendaCalculado> TCalculaCustoVendaBO::Calcular(const QString& CodProd,
                                                                          const QString& NumeroNF,
                                                                          const QString& CodFornecedor,
                                                                          bool UsarDadosUltimaNF,
                                                                          bool UsarDadosUltimoCalculo,
                                                                          bool /*UsarDadosDefault*/)
{
    const auto configuracao = TConfiguracaoCalculoManualController::get()->Retornar();
    // Without settings there is neither a source nor a default for the components, so the
    // calculation stops here.
    if (!configuracao)
        throw Exception(QStringLiteral("É necessário realizar a configuração padrão."));
    TPrecoCustoVendaCalculadoDAO dao(TConexao::get()->GetConexao());
    const QString filial = filialLogada();
    // Each source is fetched only when the caller asks for it. One that was not asked for stays
    // null, and the choice below handles that.
    const auto nf =
        UsarDadosUltimaNF ? dao.RetornaDadosItemNF(CodProd, filial, NumeroNF, CodFornecedor) : nullptr;
    const auto ultimo = UsarDadosUltimoCalculo ? dao.RetornaUltimoCalculo(CodProd, filial) : nullptr;

    auto resultado = std::make_unique<TPrecoCustoVendaCalculado>();
    for (const Componente& c : kComponentes) {
        const QByteArray nome(c.configuracao);
        const QMetaProperty campo = propriedade<TCalculo>(c.campo);
        const double origem =
            propriedade<TConfiguracaoCalculoManual>(nome + "NFPARAM").readOnGadget(configuracao.get()).toDouble();
        double valor = 0;
        // Source 0 takes the invoice, and source 1 the last calculation or, without one, the
        // default. With IPINFPARAM 1, no last calculation and IPIVLRDEFAULT 4, PERCIPI becomes 4.
        // Source 0 without an invoice gives 0, not the default, and so does any other source
        // value.
        if (origem == 0 && nf)
            valor = arred4(campo.readOnGadget(nf.get()).toDouble());
        else if (origem == 1 && ultimo)
            valor = arred4(campo.readOnGadget(ultimo.get()).toDouble());
        else if (origem == 1)
            valor = arred4(propriedade<TConfiguracaoCalculoManual>(nome + "VLRDEFAULT")
                               .readOnGadget(configuracao.get())
                               .toDouble());
        campo.writeOnGadget(resultado.get(), valor);
    }
    // The markup and the rate of the ICMS to be paid have no source setting here: the last
    // calculation wins when it was loaded, otherwise the default applies.
    resultado->SetPERCMARKUP(arred4(ultimo ? ultimo->GetPERCMARKUP() : configuracao->GetMARKUPVLRDEFAULT()));
    resultado->SetPERCICMSRECOLHER(
        arred4(ultimo ? ultimo->GetPERCICMSRECOLHER() : configuracao->GetICMSRECOLHERVLRDEFAULT()));
    // Comes last because it needs every percentage in place. With false, the rate chosen above is
    // kept even when there is a tax substitution.
    calcularValores(*resultado, false);
    return resultado;
}

std::unique_ptr<TPrecoCustoVendaCalculado> TCalculaCustoVendaBO::RetornaUltimaNFEntrada(const QString& CodProd)
{
    TPrecoCustoVendaCalculadoDAO dao(TConexao::get()->GetConexao());
    return dao.RetornaUltimaNFEntrada(CodProd, filialLogada());
}

void TCalculaCustoVendaBO::Recalcular(TPrecoCustoVendaCalculado& PrecoCustoVenda)
{
    // Changes the caller's object in place: the purchase price and percentages are the inputs, and
    // cost, sale price and profit are overwritten.
    calcularValores(PrecoCustoVenda, true);
}
