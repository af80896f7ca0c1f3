// Services the several-orders engine offers its other steps: the invoice's
// customer record, a product's service key and maximum sale price, the
// regions of the states and the outgoing substitution-tax numbers of a
// product for a customer.

#include "core/conexao/conexao.h"
#include "invoicing/several_orders/conexao_nf_var_ped.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/lista_inconsistencias.h"
#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/documento_bo.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_bo.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/cidades.h"
#include "refdata/cidades_dao.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"
#include "rotinas/consultas_tributarias.h"

namespace nfvarped_servicos {

// The sets of outgoing ST numbers a product may carry, by set number.
const char* const ConjuntosST[] = {"SubsTribSaida", "SubsTribSaidaR1", "SubsTribSaidaR2", "SubsTribSaidaR3",
                                   "SubsTribSaidaR4"};

}  // namespace nfvarped_servicos

using namespace nfvarped_servicos;

// Rebuilds ClienteNota from the customer code on the screen. After it runs the member holds a
// record even for an unknown code, because an empty TCliente stands in for the row that was not
// found.
void TMotorNfVarPed::PMontaClienteNota()
{
    const QString codigo = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    // The invoice takes the customer's own row; none of its related
    // registers.
    std::unique_ptr<TCliente> cliente = TClienteDao(conexaoNfVarPed()).RetornaLinhaCliente(codigo);
    if (!cliente)
        cliente = std::make_unique<TCliente>();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // For the one customer code set in the parameters, the name, address and tax registration come
    // from ClienteAvulso instead of the row. Fields not set here keep what the row held. The code
    // was trimmed above, so the parameter is trimmed too before comparing.
    if (parafat && parafat->GetGeranfclienteav() == QLatin1String("S") &&
        codigo == parafat->GetClienteav().trimmed()) {
        cliente->SetNome(ClienteAvulso.Nome);
        cliente->SetEndereco(ClienteAvulso.Endereco);
        cliente->SetBairro(ClienteAvulso.Bairro);
        cliente->SetCodcidade(ClienteAvulso.CodCidade);
        cliente->SetEstado(ClienteAvulso.Estado);
        cliente->SetFone(ClienteAvulso.Fone);
        cliente->SetCep(ClienteAvulso.Cep);
        cliente->SetCgccpf(ClienteAvulso.CgcCpf);
        cliente->SetInscest(ClienteAvulso.InscEst);
        cliente->SetPessoa_fj(ClienteAvulso.PessoaFJ);
    }
    ClienteNota = std::move(cliente);
}

// With the paranfe option at "S" each product shares the one key SERVICO. Otherwise the key is the
// activity code followed directly by the service list code, for instance "12" and "0107" giving
// "120107".
QString TMotorNfVarPed::FCodigoServico(const QString& CodProd, const QString& CodCidade)
{
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (paranfe && paranfe->GetNfservformcont() == QLatin1String("S"))
        return QStringLiteral("SERVICO");
    TListaServicosNfe dados;
    consultasTributarias::PRetornaDadosISS(conexaoNfVarPed(), CodProd, sessaoAtual::codigoFilial(), CodCidade, dados);
    return dados.CodigoAtividade + dados.CodigoListaServico;
}

// Returns 0 when the product has no PRODUTODETALHE row, which a caller cannot tell from a stored
// price of zero.
double TMotorNfVarPed::FPrecoMaxVenda(const QString& CodProd)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT PRECOMAXVENDA FROM PRODUTODETALHE WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PRECOMAXVENDA")).AsFloat();
}

// Returns the index, 0 to 3, of the first region parameter whose text contains the state. A blank
// Estado falls back to EstadoAlternativo: with " " and "SP", and "SP" found only in the third
// parameter, the result is 2. Missing parameters, no state at all or a state in no list also give
// 0, so 0 does not prove that the state is listed in the first region.
int TMotorNfVarPed::FRegiaoEstado(const QString& Estado, const QString& EstadoAlternativo)
{
    const QString estado = Estado.trimmed().isEmpty() ? EstadoAlternativo.trimmed() : Estado.trimmed();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (!parafat || estado.isEmpty())
        return 0;
    const QString regioes[] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                               parafat->GetRegiao03()};
    for (int i = 0; i < 4; ++i)
        if (regioes[i].contains(estado))
            return i;
    return 0;
}

int TMotorNfVarPed::FRegiaoCliente(const TCliente& Cliente)
{
    return FRegiaoEstado(Cliente.GetEstadoent(), Cliente.GetEstado());
}

// Reads one of the five column sets of PRODUTO. Conjunto indexes ConjuntosST directly, so it must
// be between 0 and 4. The column names come from that fixed table, and only the product code is
// bound as a parameter.
TMotorNfVarPed::TDadosSTSaida TMotorNfVarPed::PLeConjuntoST(const QString& CodProd, int Conjunto)
{
    TDadosSTSaida dados;
    const QString nome = QString::fromLatin1(ConjuntosST[Conjunto]);
    // The IVA columns carry the set number without the R. "SubsTribSaidaR1" keeps its first 13
    // characters and drops the next, giving "PercIVASubsTribSaida1"; the plain "SubsTribSaida" has
    // nothing after them and gives "PercIVASubsTribSaida".
    const QString iva = QStringLiteral("PercIVA") + nome.left(13) + nome.mid(14);
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT %1 AS FLAG, PercBase%1 AS BASE, PercIcms%1 AS ICMS, %2 AS IVA FROM PRODUTO "
                              "WHERE CODPROD = :CODPROD")
                   .arg(nome, iva);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    // A set counts only when its own flag column is "S"; otherwise the caller gets the default
    // values.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("FLAG")).AsString() != QLatin1String("S"))
        return dados;
    dados.PercBase = q.FieldByName(QStringLiteral("BASE")).AsFloat();
    dados.PercIcms = q.FieldByName(QStringLiteral("ICMS")).AsFloat();
    dados.PercIVA = q.FieldByName(QStringLiteral("IVA")).AsFloat();
    return dados;
}

// Picks the reduction percentage by column position, so the order of the SELECT list must follow
// the set numbers: set 3 reads PERCBASEREDST3. A database error is shown to the clerk and then
// counts as 0, so the calling step goes on.
double TMotorNfVarPed::FPercReducaoBaseST(const QString& CodProd, int Conjunto)
{
    try {
        TSQLQuery q(conexaoNfVarPed());
        q.SQL() << QStringLiteral("SELECT PERCBASEREDST, PERCBASEREDST1, PERCBASEREDST2, PERCBASEREDST3, "
                                  "PERCBASEREDST4 FROM PRODUTODETALHE WHERE CODPROD = :CODPROD");
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        q.Open();
        // The range is checked before Conjunto is used as a field index.
        if (q.IsEmpty() || Conjunto < 0 || Conjunto > 4)
            return 0;
        return q.Fields(Conjunto).AsFloat();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao buscar percentual de redução da base ST. ") +
                                    MensagemDe(e));
        return 0;
    }
}

// Takes the numbers from the state's row in ESTADOS, provided that the product's SUBSTRIBSAIDA
// flag is "S". A state without a row leaves the defaults.
TMotorNfVarPed::TDadosSTSaida TMotorNfVarPed::PDadosSTEstado(const QString& CodProd, const QString& UF)
{
    TDadosSTSaida dados;
    try {
        TSQLQuery p(conexaoNfVarPed());
        p.SQL() << QStringLiteral("SELECT SUBSTRIBSAIDA FROM PRODUTO WHERE CODPROD = :CODPROD");
        p.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        p.Open();
        if (p.IsEmpty() || p.FieldByName(QStringLiteral("SUBSTRIBSAIDA")).AsString() != QLatin1String("S"))
            return dados;
        TSQLQuery q(conexaoNfVarPed());
        q.SQL() << QStringLiteral("SELECT ALIQICMSST, BASEICMSST, MVA FROM ESTADOS WHERE ESTADOS.ESTADO = :PUF");
        q.ParamByName(QStringLiteral("PUF")).SetAsString(UF.trimmed());
        q.Open();
        if (!q.IsEmpty()) {
            dados.PercIcms = q.FieldByName(QStringLiteral("ALIQICMSST")).AsFloat();
            dados.PercBase = q.FieldByName(QStringLiteral("BASEICMSST")).AsFloat();
            dados.PercIVA = q.FieldByName(QStringLiteral("MVA")).AsFloat();
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao obter dados de Substituição Tributária do Estado ") + UF +
                                    QStringLiteral("\rMovito: ") + MensagemDe(e));
        // Returns a fresh structure, so that values read before the error do not reach the caller
        // half filled.
        return {};
    }
    return dados;
}

// Passes a chain of conditions first: the paracad option, an existing customer, the segment and
// the customer type. Failing one returns the defaults, without even the maximum sale price. After
// that the numbers come either from the customer's state or from one of the product's five sets.
TMotorNfVarPed::TDadosSTSaida TMotorNfVarPed::PDadosSubstTribSaida(const QString& CodProd, const QString& CodCliente)
{
    TDadosSTSaida dados;
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    if (!paracad || paracad->GetSubstribsaida() != QLatin1String("S"))
        return dados;
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(CodCliente);
    if (!cliente)
        return dados;
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT CODSEGMENTOSUBTRIBSAIDA FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    const QString segmento = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODSEGMENTOSUBTRIBSAIDA")).AsString();
    const int regiao = FRegiaoCliente(*cliente);
    // The segment matters only in region 0, which FRegiaoEstado also returns for a state it does
    // not find. A product with a blank segment passes for each customer.
    if (regiao == 0 && !segmento.trimmed().isEmpty() && segmento.trimmed() != cliente->GetCodsegmento().trimmed())
        return dados;
    if (cliente->GetTipocliente() == QLatin1String("0"))
        return dados;
    if (Opcoes.STPorEstado) {
        dados = PDadosSTEstado(CodProd, cliente->GetEstado());
    } else {
        // Stays at -1 when no set applies, as for a customer who is not "F" in region 3; then only
        // the maximum sale price is filled in.
        int conjunto = -1;
        if (cliente->GetPessoa_fj() == QLatin1String("F")) {
            const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
            const QString casa = parafat ? parafat->GetRegiao00().trimmed() : QString();
            // Customers marked "F" use sets 3 and 4, whatever their region. With the first region
            // parameter at "SP", a customer of SP gets set 3 and one of RJ set 4. The whole
            // parameter text is compared here, not searched as in FRegiaoEstado.
            conjunto = cliente->GetEstado().trimmed() != casa ? 4 : 3;
        } else if (regiao <= 2) {
            conjunto = regiao;
        }
        if (conjunto >= 0) {
            dados = PLeConjuntoST(CodProd, conjunto);
            // Has to follow PLeConjuntoST, whose result replaces the whole structure.
            dados.PercBaseRedST = FPercReducaoBaseST(CodProd, conjunto);
        }
    }
    // Filled in last for the same reason, and for both sources, even when the product's flag gave
    // no tax numbers.
    dados.PrecoMaxVenda = FPrecoMaxVenda(CodProd);
    return dados;
}

// Returns null for a blank or unknown city code, so callers must check before use. Only the state
// and the city code are set in the new record, which then belongs to the caller.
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

// Looks the operation up again on each call from the CodOper control, so it follows the clerk's
// current choice. An unknown operation counts as not generating a receivable.
bool TMotorNfVarPed::FOperacaoGeraReceber()
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    return operacao && operacao->GetGerarec() == QLatin1String("S");
}

// True when either of the operation's two code fields contains 5929 or 6929, the pair between
// which PRetornaCFOPCupom chooses. The codes are searched for as substrings, so a field may hold
// other text around them.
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

void TMotorNfVarPed::PRetornaCFOPCupom(QString& CFOP)
{
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    QString estado;
    // The customer's Estadoent takes precedence and Estado serves only when it is blank, the same
    // precedence as in FRegiaoCliente.
    if (cliente)
        estado = cliente->GetEstadoent().trimmed().isEmpty() ? cliente->GetEstado() : cliente->GetEstadoent();
    // The same state as the current branch gives 5929. A different state gives 6929, and so does a
    // branch that is not found.
    CFOP = filial && estado.trimmed() == filial->GetEstado().trimmed() ? QStringLiteral("5929")
                                                                        : QStringLiteral("6929");
}

// Checks that the chosen operation carries the CFOP that PRetornaCFOPCupom derives for this
// customer and branch. An operation with only 5929 therefore fails for a customer of another
// state. Customers of type "0" pass without this check, and an operation that is not found fails
// it.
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
    // The refusal goes to the inconsistency list under the order number, or under the expected
    // CFOP when no order was given.
    listaInconsistencias::Adicionar(Pedido.isEmpty() ? cfop : Pedido, QStringLiteral("CFOP TIPO DE OPERAÇÃO"),
                                    QStringLiteral("PEDIDO NÃO SELECIONADO"),
                                    QStringLiteral("Para gerar nota fiscal de cupom fiscal para este cliente o tipo de "
                                                   "operação deve possuir o CFOP ") +
                                        cfop + QLatin1Char('.'),
                                    1);
    return false;
}
