// Services the several-orders engine offers its other steps: the invoice's
// customer record, a product's service key and maximum sale price, the
// regions of the states and the outgoing substitution-tax numbers of a
// product for a customer.

#include "core/conexao/conexao.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

// With Nfservformcont at "S" the branch's services all share the key "SERVICO", whatever the
// product or city. Otherwise the key is the activity code followed by the service-list code with
// no separator: "12" and "0107" give "120107".
QString TMotorNfVarPed::FCodigoServico(const QString& CodProd, const QString& CodCidade)
{
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (paranfe && paranfe->GetNfservformcont() == QLatin1String("S"))
        return QStringLiteral("SERVICO");
    TListaServicosNfe dados;
    consultasTributarias::PRetornaDadosISS(conexaoNfVarPed(), CodProd, sessaoAtual::codigoFilial(), CodCidade, dados);
    return dados.CodigoAtividade + dados.CodigoListaServico;
}

double TMotorNfVarPed::FPrecoMaxVenda(const QString& CodProd)
{
    return TProdutodetalheDao(conexaoNfVarPed()).PrecoMaxVenda(CodProd);
}

// Gives the index, 0 to 3, of the first region whose parameter text contains the state;
// EstadoAlternativo counts only when Estado is blank. With "SP" in Regiao00 and "RJ,MG" in
// Regiao01, "MG" gives 1. Missing parameters, two blank states and a state found in no region also
// give 0, so callers treat those as region 0.
int TMotorNfVarPed::FRegiaoEstado(const QString& Estado, const QString& EstadoAlternativo)
{
    const QString estado = Estado.trimmed().isEmpty() ? EstadoAlternativo.trimmed() : Estado.trimmed();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (!parafat || estado.isEmpty())
        return 0;
    const QString regioes[] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                               parafat->GetRegiao03()};
    // The order of the list decides: a state named in two regions belongs to the lower index.
    for (int i = 0; i < 4; ++i)
        if (regioes[i].contains(estado))
            return i;
    return 0;
}

// Estadoent comes before Estado, the same preference PRetornaCFOPCupom applies when it picks the
// customer's state.
int TMotorNfVarPed::FRegiaoCliente(const TCliente& Cliente)
{
    return FRegiaoEstado(Cliente.GetEstadoent(), Cliente.GetEstado());
}

// A set that is missing or whose Flag is not "S" yields the default numbers. PercBaseRedST and
// PrecoMaxVenda are not filled here; PDadosSubstTribSaida adds them afterwards.
TMotorNfVarPed::TDadosSTSaida TMotorNfVarPed::PLeConjuntoST(const QString& CodProd, int Conjunto)
{
    TDadosSTSaida dados;
    const auto conjunto = TProdutoDaoImpl(conexaoNfVarPed()).ConjuntoSTSaida(CodProd, Conjunto);
    if (!conjunto || conjunto->Flag != QLatin1String("S"))
        return dados;
    dados.PercBase = conjunto->PercBase;
    dados.PercIcms = conjunto->PercIcms;
    dados.PercIVA = conjunto->PercIVA;
    return dados;
}

// Conjunto is the same set number PLeConjuntoST takes, used here as an index from 0 to 4; a number
// outside that range or an empty list means no reduction. A failed read is told to the clerk and
// also gives 0, so the calculation goes on without the reduction.
double TMotorNfVarPed::FPercReducaoBaseST(const QString& CodProd, int Conjunto)
{
    try {
        const std::vector<double> reducoes = TProdutodetalheDao(conexaoNfVarPed()).PercReducaoBaseST(CodProd);
        if (reducoes.empty() || Conjunto < 0 || Conjunto > 4)
            return 0;
        return reducoes[static_cast<size_t>(Conjunto)];
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao buscar percentual de redução da base ST. ") +
                                    MensagemDe(e));
        return 0;
    }
}

// The product's own flag is asked first: unless it is "S" the state's row is not read. A state
// without a row leaves the default numbers, and a failure is shown and gives the default result
// too.
TMotorNfVarPed::TDadosSTSaida TMotorNfVarPed::PDadosSTEstado(const QString& CodProd, const QString& UF)
{
    TDadosSTSaida dados;
    try {
        if (TProdutoDaoImpl(conexaoNfVarPed()).SubstTribSaida(CodProd) != QLatin1String("S"))
            return dados;
        if (const auto estado = TEstadosDao(conexaoNfVarPed()).STSaida(UF.trimmed())) {
            dados.PercIcms = estado->AliqIcmsST;
            dados.PercBase = estado->BaseIcmsST;
            dados.PercIVA = estado->Mva;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao obter dados de Substituição Tributária do Estado ") + UF +
                                    QStringLiteral("\rMovito: ") + MensagemDe(e));
        return {};
    }
    return dados;
}

// Passes a chain of conditions before reading any percentage: the general parameter, an existing
// customer, the segment and the customer type. Failing one returns the default numbers, without
// even the maximum sale price. After that the numbers come either from the state's row or from one
// of the product's numbered sets.
TMotorNfVarPed::TDadosSTSaida TMotorNfVarPed::PDadosSubstTribSaida(const QString& CodProd, const QString& CodCliente)
{
    TDadosSTSaida dados;
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    if (!paracad || paracad->GetSubstribsaida() != QLatin1String("S"))
        return dados;
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(CodCliente);
    if (!cliente)
        return dados;
    const QString segmento = TProdutoDaoImpl(conexaoNfVarPed()).SegmentoSubstTribSaida(CodProd);
    const int regiao = FRegiaoCliente(*cliente);
    // The segment restricts region 0 alone, and a product with a blank segment is not restricted
    // there either.
    if (regiao == 0 && !segmento.trimmed().isEmpty() && segmento.trimmed() != cliente->GetCodsegmento().trimmed())
        return dados;
    if (cliente->GetTipocliente() == QLatin1String("0"))
        return dados;
    // This way looks at Estado alone, while the region used by the other way prefers Estadoent.
    if (Opcoes_.STPorEstado) {
        dados = PDadosSTEstado(CodProd, cliente->GetEstado());
    } else {
        // Pessoa_fj "F" chooses by the home state held in Regiao00: with "SP" there, a customer of
        // "SP" reads set 3 and one of "RJ" set 4. Other customers read the set numbered like their
        // region, 0 to 2. Region 3 keeps -1, so no set is read and just the maximum price below is
        // filled.
        int conjunto = -1;
        if (cliente->GetPessoa_fj() == QLatin1String("F")) {
            const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
            const QString casa = parafat ? parafat->GetRegiao00().trimmed() : QString();
            conjunto = cliente->GetEstado().trimmed() != casa ? 4 : 3;
        } else if (regiao <= 2) {
            conjunto = regiao;
        }
        if (conjunto >= 0) {
            dados = PLeConjuntoST(CodProd, conjunto);
            // Must follow PLeConjuntoST, whose result replaces the whole structure and would wipe
            // a reduction stored earlier.
            dados.PercBaseRedST = FPercReducaoBaseST(CodProd, conjunto);
        }
    }
    dados.PrecoMaxVenda = FPrecoMaxVenda(CodProd);
    return dados;
}

// Null for a blank code or a city not on record. The new object carries just the state and the
// city code, and the caller owns it.
std::unique_ptr<TMunicipionfse> TMotorNfVarPed::FMunicipioServico(const QString& CodCidade)
{
    if (CodCidade.trimmed().isEmpty())
        return nullptr;
    const std::unique_ptr<TCidades> cidade = TCidadesDao(conexaoNfVarPed()).Busca(CodCidade);
    if (!cidade)
        return nullptr;
    auto municipio = std::make_unique<TMunicipionfse>();
    municipio->SetUf(cidade->GetEstado());
    municipio->SetCodcidade(cidade->GetCodcidade());
    return municipio;
}

// Reads the operation from the screen at the time of the call, so the answer follows the clerk's
// choice; a code without an operation counts as not generating receivables.
bool TMotorNfVarPed::FOperacaoGeraReceber()
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    return operacao && operacao->GetGerarec() == QLatin1String("S");
}

// 5929 and 6929 are the CFOPs of an invoice issued for a sale already registered on a fiscal
// coupon, within the state and to another state. Finding either one in Nop or Nop2 is enough.
bool TMotorNfVarPed::FOperacaoNFCupom()
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (!operacao)
        return false;
    for (const QString& nop : {operacao->GetNop(), operacao->GetNop2()})
        if (nop.contains(QLatin1String("5929")) || nop.contains(QLatin1String("6929")))
            return true;
    return false;
}

// Compares the customer's state with the branch's: "SP" and "SP" give 5929, "RJ" and "SP" give
// 6929. A branch that is not found also gives 6929.
void TMotorNfVarPed::PRetornaCFOPCupom(QString& CFOP)
{
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    QString estado;
    if (cliente)
        estado = cliente->GetEstadoent().trimmed().isEmpty() ? cliente->GetEstado() : cliente->GetEstadoent();
    CFOP = filial && estado.trimmed() == filial->GetEstado().trimmed() ? QStringLiteral("5929")
                                                                        : QStringLiteral("6929");
}

// Customer type "0" passes without looking at the operation. For the others the operation must
// carry the exact CFOP PRetornaCFOPCupom picks, so one with 5929 alone is refused for a customer
// of another state. The refusal goes to the inconsistency list under the order, or under the CFOP
// when Pedido is empty; no message is shown here.
bool TMotorNfVarPed::FValidaCFOPOperacaoCupom(const QString& Pedido)
{
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    if (cliente && cliente->GetTipocliente() == QLatin1String("0"))
        return true;
    QString cfop;
    PRetornaCFOPCupom(cfop);
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (operacao && (operacao->GetNop().contains(cfop) || operacao->GetNop2().contains(cfop)))
        return true;
    listaInconsistencias::Adicionar(Pedido.isEmpty() ? cfop : Pedido, QStringLiteral("CFOP TIPO DE OPERAÇÃO"),
                                    QStringLiteral("PEDIDO NÃO SELECIONADO"),
                                    QStringLiteral("Para gerar nota fiscal de cupom fiscal para este cliente o tipo de "
                                                   "operação deve possuir o CFOP ") +
                                        cfop + QLatin1Char('.'),
                                    1);
    return false;
}
