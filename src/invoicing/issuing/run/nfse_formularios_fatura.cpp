/*
 * Issues the NFS-e of a service invoice that the billing has already stored, and tries to undo
 * that billing when the issue fails. FGeraNFSeNota checks the connection, has PPreencheRPSNota
 * build the RPS from the stored rows, passes it to the generator and then looks for the recorded
 * NFS-e number. An exception on the way raises cancelado_ and starts the cancellation, after which
 * the number is given back or, for a refused ISS rate, the rate alert is shown. Branch, invoice
 * number and current series together find the invoice, so the series must not change between the
 * billing and this call.
 */
#include "invoicing/issuing/run/nfse_formularios_fatura.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/run/consultas_formularios_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"


namespace nfseFormulariosDetalhe {

const QString kSemInternet = QStringLiteral(
    "Não foi encontrada conexão com a internet.               \r"
    "Verifique as configurações de seus adaptadores de rede   \r"
    "e do seu provedor de internet.");
// Searched for inside the error text to recognise a refused ISS rate. It has to match the wording
// of the message raised: if the two drift apart, the refusal is handled as an ordinary failure and
// the number is given back.
const QString kAliquotaAtividade = QStringLiteral("A alíquota de ISS referente ao código da atividade");

// "##,###,##0.00" the Brazilian way.
QString moeda(double Valor) { return formatoBR::numero(Valor, 2); }

// Both readers take the field from the query's current row, so callers check Eof first.
QString texto(TSQLQuery& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsString(); }
double valor(TSQLQuery& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsFloat(); }

// The customer withholds PIS/COFINS/CSLL on this invoice.
bool retemPisCofins(const TCliente* Cliente, double RetidoPisCofins)
{
    // No customer, no withheld amount or a customer under Simples gives false. The answer decides
    // whether CSLL, PIS and COFINS go into the RPS at all.
    return RetidoPisCofins > 0 && Cliente && Cliente->GetRetempisconfis().trimmed() == QLatin1String("S")
           && Cliente->GetOptantesimples().trimmed() != QLatin1String("S");
}

}  // namespace nfseFormulariosDetalhe

using namespace nfseFormulariosDetalhe;

// False has two meanings: the issue failed, with cancelado_ raised, or it ended without an
// exception but no NFS-e number was recorded, with cancelado_ still down and the billing kept.
bool TNFSeFormulariosFatura::FGeraNFSeNota(const QString& NumeroNota)
{
    // Cleared on each call, so that a failure of an earlier invoice is not read as this one's.
    cancelado_ = false;
    try {
        // A registered check takes the place of the built-in one.
        const auto& internet = Registro<TVerificaInternetFatura>::atual();
        if (!(internet ? internet() : FVerificaInternet(false)))
            throw Exception(kSemInternet);
        std::unique_ptr<IGeradorNFSe> gerador =
            Registro<IServicosNFSe>::exigido().GeradorNFSe(m_.Conexao(), TMotorFatura::Filial());
        auto rps = std::make_unique<TObjRPS>();
        TListaServicosNfe servico;
        PPreencheRPSNota(*rps, NumeroNota, servico);
        // The generator takes ownership here and rps is empty afterwards, so the filling has to be
        // complete before this line.
        gerador->AdicionaRPS(std::move(rps));
        gerador->ProcessarEmissao();
        return FNumeroNFSeGravado(NumeroNota);
    } catch (const std::exception& e) {
        // Kept now because the cancellation below can fail with a message of its own; this first
        // one still decides the path and is what the clerk reads in the end.
        const QString mensagem = MensagemDe(e);
        // Raised before the cancellation is tried, so it tells that the issue failed, not that the
        // billing was really undone.
        cancelado_ = true;
        try {
            const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
            if (!fabrica)
                registroDetalhe::naoImplementada();
            TOpcoesCancelaFaturamento opcoes;
            opcoes.PreVenda = opcoes.SemPermissao = opcoes.Regerar = true;
            const TPedidoc* pedido = m_.Entrada().PedidoC();
            // Without a loaded order the code comes from the entry's fields.
            const QString codPedido = pedido ? pedido->GetCodpedido() : m_.Entrada().Campos().CodPedido;
            // One transaction around the whole cancellation, so that a failure halfway does not
            // leave the billing partly undone.
            m_.Conexao()->ExecutarEmTransacao([&] {
                fabrica(m_.Conexao(), true)
                    ->FCancelaFaturamento(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codPedido, NumeroNota,
                                          m_.Numeracao().SerieAtual(), QString(), opcoes);
            });
        } catch (const std::exception& c) {
            // The billing stays when it could not be undone: the clerk is
            // told, the NFS-e failure follows.
            TMessageUtil::MostrarAlerta(MensagemDe(c));
        }
        // Reached whether or not the cancellation worked. Only failures other than the ISS rate
        // give the number back.
        if (!mensagem.contains(kAliquotaAtividade)) {
            PDevolveNumeroNFSe(NumeroNota);
            TMessageUtil::MostrarInformacao(mensagem);
        } else {
            const bool permitia = m_.Execucao().FPermiteAlterarISS(m_.Conexao(), true);
            TMotorFatura::Dialogos().AlertaAliquotaISS(permitia ? QStringLiteral("DT") : QStringLiteral("DF"));
        }
        return false;
    }
}

// Fills the RPS from the stored invoice and leaves the service codes in Servico for the caller.
// The totals and the first product must be read before the loop over the lines, which runs the
// query to its end. An invoice without rows raises an exception, which FGeraNFSeNota turns into a
// cancellation.
void TNFSeFormulariosFatura::PPreencheRPSNota(TObjRPS& Rps, const QString& NumeroNota, TListaServicosNfe& Servico)
{
    TSQLConnection* cn = m_.Conexao();
    const QString filial = TMotorFatura::Filial();
    const QString serie = m_.Numeracao().SerieAtual();
    const std::shared_ptr<const TParatlm> paratlm = TParametrosBO::get(cn)->RetornaParatlm();
    // Without the parameters the rates are zero, and a withheld CSLL comes out as zero as well.
    const double percPis = paratlm ? paratlm->GetPercpis() : 0;
    const double percCofins = paratlm ? paratlm->GetPerccofins() : 0;
    const double percCsll = paratlm ? paratlm->GetPerccsll() : 0;
    const double aliqIrrf = paratlm ? paratlm->GetAliqirrf() : 0;
    const TCliente* cliente = m_.Entrada().Cliente();
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    const QString codCliente = cliente ? cliente->GetCodcliente() : m_.Entrada().Campos().CodCliente;

    // 1. Keys.
    Rps.CodCliente = codCliente;
    Rps.CodPedido = pedido ? pedido->GetCodpedido() : m_.Entrada().Campos().CodPedido;
    Rps.TipoPedido = pedido ? pedido->GetTipopedido() : TMotorFatura::TipoPedidoNota;
    Rps.NumNF = NumeroNota;
    Rps.SerieNF = serie;
    Rps.SetDataEmissao(TObjRPS::FormataDataEmissao(TMotorFatura::DataMovimento().startOfDay()));
    Rps.SetStatusRPS(QStringLiteral("1"));

    // 2. The stored invoice, a row per line.
    TConsultasFormulariosFatura consultas(cn);
    TSQLQuery q(cn);
    consultas.AbreServicosDaNota(q, filial, NumeroNota, serie);
    if (q.Eof())
        throw Exception(QStringLiteral("A nota fiscal de serviço ") + NumeroNota + QLatin1Char('/') + serie
                        + QStringLiteral(" não foi encontrada."));

    // 3. Amounts, from the first row.
    const double retidoPisCofins = valor(q, "VLRRETPISCOFINS");
    const bool retem = retemPisCofins(cliente, retidoPisCofins);
    // The stored total is net of what the customer withholds, so the withheld amounts are added
    // back: 938.50 plus IRRF 15.00 and PIS/COFINS/CSLL 46.50 gives a gross of 1,000.00.
    const double bruto = valor(q, "TOTALNF") + valor(q, "IRRF") + valor(q, "VALORISSRETIDO") + retidoPisCofins
                         + valor(q, "INSSRETIDO");
    Rps.SetValorServicos(TObjRPS::FormataValor(bruto));
    Rps.SetValorIr(TObjRPS::FormataValor(valor(q, "IRRF")));
    // Taken from the gross value: a rate of 1 on 1,000.00 gives 10.00. When nothing is withheld
    // the field is not set, and the rate test further down then finds no value.
    if (retem)
        Rps.SetValorCsll(TObjRPS::FormataValor(percCsll * bruto / 100));
    Rps.SetValorIss(TObjRPS::FormataValor(valor(q, "TOTALISS")));
    Rps.SetBaseCalculo(TObjRPS::FormataValor(valor(q, "BASEISS")));
    Rps.SetAliquota(TObjRPS::FormataAliquota(valor(q, "ALIQISS")));
    Rps.SetValorInss(TObjRPS::FormataValor(valor(q, "INSSRETIDO")));
    TFiliais* logada = TSessao::get()->RetornaFilial();
    // Needs both sides: the session's branch set to withhold ISS and a customer marked "S".
    // Anything missing sends "2", not withheld.
    const bool issRetido = logada && logada->GetGeraRetencaoISS() == 1 && cliente
                           && cliente->GetRetemiss().trimmed() == QLatin1String("S");
    Rps.SetIssRetido(issRetido ? QStringLiteral("1") : QStringLiteral("2"));
    // The withheld amount itself goes only to the city setting that FPrefeitura4 recognises; the
    // others get just the "1" above.
    if (issRetido && FPrefeitura4())
        Rps.SetValorIssRetido(TObjRPS::FormataValor(valor(q, "VALORISSRETIDO")));
    // The codes come from the first line's product and stand for the whole invoice, whatever the
    // other lines hold.
    consultasTributarias::PRetornaDadosISS(cn, texto(q, "CODPROD"), filial, QString(), Servico);
    Rps.SetItemListaServico(Servico.CodigoListaServico);
    Rps.SetCodigoTributacaoMunicipio(Servico.CodigoAtividade);
    Rps.SetCodigoCFPS(texto(q, "CODCFPS"));
    Rps.SetCodigoCNAE(texto(q, "CODCNAE"));

    // 4. The lines.
    const std::shared_ptr<const TParanfse> paranfse = TParametrosBO::get(cn)->RetornaParanfse();
    const bool g2ka = paranfse && paranfse->GetIntegg2ka().trimmed() == QLatin1String("S");
    QString discriminacao;
    double somaPis = 0;
    double somaCofins = 0;
    for (; !q.Eof(); q.Next()) {
        const QString livre = texto(q, "DESCLIVRE");
        // The line's free text, when there is one, replaces the product's description in both the
        // summary and the item.
        const QString descricao = livre.isEmpty() ? texto(q, "DESCRICAO") : livre;
        const double quantidade = valor(q, "QUANTIDADE");
        const double rateado = valor(q, "TOTALRATEADO");
        const double descontoAux = valor(q, "VALORDESCONTOAUX");
        // Changes only the summary text: with the integration on, 90.00 against an apportioned
        // 95.00 shows 90,00 there while the item keeps 95,00. The comparison is made at two
        // decimals, so 95.004 and 95.00 count as equal.
        const double mostrado =
            g2ka && FArredondaFormato(2, descontoAux) != FArredondaFormato(2, rateado) ? descontoAux : rateado;
        // Up to 15 significant digits and no padding: 2 is written "2" and 1.5 is written "1,5".
        const QString qtd = formatoBR::locale().toString(quantidade, 'g', 15);
        if (!discriminacao.isEmpty())
            discriminacao += QStringLiteral(" /// ");
        // Each line starts with a blank, so two services read " 2 Limpeza - R$100,00 ///  1 Reparo
        // - R$50,00".
        discriminacao += QLatin1Char(' ') + qtd + QLatin1Char(' ') + descricao + QStringLiteral(" - R$") + moeda(mostrado);
        // Without withholding both sums stay at zero, and so no PIS or COFINS rate is sent below.
        if (retem) {
            somaPis += valor(q, "VLRPIS");
            somaCofins += valor(q, "VLRCOFINS");
        }
        TObjRPSItem item;
        item.Descricao = descricao;
        item.Quantidade = qtd;
        // Worked back from the line's total, with zero quantity giving zero: 100.00 over 3 units
        // shows 33,33, so unit price times quantity may miss the total by a cent.
        item.ValorUnitario = moeda(quantidade != 0 ? rateado / quantidade : 0);
        item.ValorTotal = moeda(rateado);
        item.Unidade = texto(q, "UNIDADESAIDA");
        Rps.Itens << item;
    }
    Rps.SetDiscriminacao(discriminacao);

    // 5. PIS and COFINS; the rates of the withheld values (a value of
    // zero withholds nothing and takes no rate).
    Rps.SetValorPis(TObjRPS::FormataValor(somaPis));
    Rps.SetValorCofins(TObjRPS::FormataValor(somaCofins));
    const auto retido = [](const QString& Valor) { return Valor.toDouble() > 0; };
    if (retido(Rps.GetValorPis()))
        Rps.AliquotaPis = TObjRPS::FormataValor(percPis);
    if (retido(Rps.GetValorCofins()))
        Rps.AliquotaCofins = TObjRPS::FormataValor(percCofins);
    if (retido(Rps.GetValorIr()))
        Rps.AliquotaIr = TObjRPS::FormataValor(aliqIrrf);
    if (retido(Rps.GetValorCsll()))
        Rps.AliquotaCsll = TObjRPS::FormataValor(percCsll);

    // 6. The taker: the invoice's recipient data, else the customer's.
    TSQLQuery t(cn);
    consultas.AbreTomadorDaNota(t, filial, NumeroNota, serie);
    TSQLQuery c(cn);
    consultas.AbreContatoDoCliente(c, codCliente);
    // Only "F" fills the CPF; any other kind of person, blank included, goes out as a CNPJ.
    const auto documentoTomador = [&](const QString& PessoaFJ, const QString& CgcCpf) {
        if (PessoaFJ.trimmed() == QLatin1String("F"))
            Rps.SetCPFTomador(CgcCpf.trimmed());
        else
            Rps.SetCNPJTomador(CgcCpf.trimmed());
    };
    // Address and name follow the same source: the invoice's recipient row when it exists,
    // otherwise the customer's contact row.
    TSQLQuery& endereco = t.Eof() ? c : t;
    if (!t.Eof()) {
        documentoTomador(texto(t, "PESSOA_FJ"), texto(t, "CGCCPF"));
        Rps.SetInscricaoMunicipalTomador(texto(t, "INSCMUNICIPAL"));
        Rps.SetRazaoSocialTomador(texto(t, "NOME"));
        Rps.SetBairroTomador(texto(t, "BAIRRO"));
        Rps.SetUFTomador(texto(t, "ESTADO"));
        Rps.SetCEPTomador(texto(t, "CEP"));
    } else if (cliente) {
        documentoTomador(cliente->GetPessoa_fj(), cliente->GetCgccpf());
        Rps.SetInscricaoMunicipalTomador(cliente->GetInscmunicipal());
        Rps.SetRazaoSocialTomador(cliente->GetNome());
        Rps.SetBairroTomador(cliente->GetBairro());
        Rps.SetUFTomador(cliente->GetEstado());
        Rps.SetCEPTomador(cliente->GetCep());
    }
    if (!endereco.Eof()) {
        Rps.SetEnderecoTomador(texto(endereco, "ENDERECONFE"));
        Rps.SetNumeroTomador(texto(endereco, "NUMERONFE"));
        Rps.SetComplementoTomador(texto(endereco, "COMPLEMENTONFE"));
        Rps.SetCodigoMunicipioTomador(texto(endereco, "CODMUNICIPIO"));
        Rps.SetCodigoSIAFICliente(texto(endereco, "CODSIAFI"));
        Rps.SetNomeMunicipioCliente(texto(endereco, "CIDADE"));
    }
    // Phone, fax and e-mail come from the customer's contact row even when the name and address
    // came from the invoice.
    if (!c.Eof()) {
        Rps.SetTelefoneTomador(texto(c, "FONE"));
        Rps.SetFaxTomador(texto(c, "FAX"));
        Rps.SetEmailTomador(texto(c, "EMAIL"));
    }
    Rps.SetCelularTomador(QString());

    // 7 and 8. The branch: the service city and the provider.
    TSQLQuery f(cn);
    consultas.AbrePrestador(f, filial);
    // The branch acts both as the place of service and as the provider; without its row these
    // fields all stay unset.
    if (!f.Eof()) {
        Rps.SetCodigoMunicipioServico(texto(f, "CODMUNICIPIO"));
        Rps.SetCodigoSIAFIFilial(texto(f, "CODSIAFI"));
        Rps.SetNomeMunicipioFilial(texto(f, "CIDADE"));
        Rps.SetCNPJPrestador(texto(f, "CGC"));
        Rps.SetInscricaoMunicipalPrestador(texto(f, "INSCMUNICIPAL"));
        Rps.SetRazaoSocialPrestador(texto(f, "RAZAOSOCIAL"));
        Rps.SetSeriePrestador(Rps.GetSerieRPS());
        const QString telefone = texto(f, "TELEFONE");
        Rps.SetDDDPrestador(telefone.left(2));
        // Expects two digits of area code, one separator and then the number: "11 34567890" gives
        // "11" and "34567890". The number is cut at ten characters.
        Rps.SetTelefonePrestador(telefone.mid(3, 10));
        Rps.SetEmailPrestador(QString());
        Rps.SetCEPPrestador(FSomenteNumeros(texto(f, "CEP")));
        Rps.SetBairroPrestador(texto(f, "BAIRRO"));
        Rps.SetCodigoMunicipioPrestador(texto(f, "CODMUNICIPIO"));
        Rps.SetComplementoPrestador(texto(f, "COMPLEMENTO"));
        Rps.SetEnderecoPrestador(texto(f, "ENDERECO"));
        Rps.SetNumeroPrestador(texto(f, "NUMERO"));
        Rps.SetUFPrestador(texto(f, "ESTADO"));
    }

    // 9. The branch's Simples Nacional option.
    Rps.SetOptanteSimplesNacional(paranfse ? paranfse->GetOptantesimples() : QString());
}

// A blank number counts as not recorded. This is what FGeraNFSeNota returns once the generator has
// finished without an exception.
bool TNFSeFormulariosFatura::FNumeroNFSeGravado(const QString& NumeroNota)
{
    return !TNfsaidcDao(m_.Conexao())
                .NumeroNfse(TMotorFatura::Filial(), NumeroNota, m_.Numeracao().SerieAtual())
                .trimmed()
                .isEmpty();
}

bool TNFSeFormulariosFatura::FPrefeitura4()
{
    const std::shared_ptr<const TParanfse> paranfse = TParametrosBO::get(m_.Conexao())->RetornaParanfse();
    // Missing parameters answer false, so the withheld ISS amount is then left out of the RPS.
    return paranfse && paranfse->GetPrefeitura() == 4;
}

// Gives the service number back after a failed issue. It does nothing when the billing does not
// use NFS-e or when the number is not a whole integer, since the counter is compared as one:
// "000123" becomes 123.
void TNFSeFormulariosFatura::PDevolveNumeroNFSe(const QString& NumeroNota)
{
    if (!m_.FUsaNFSe())
        return;
    bool ok = false;
    const int numero = NumeroNota.trimmed().toInt(&ok);
    if (!ok)
        return;
    try {
        // Only while the counter still holds this number: one another
        // station took since then is not given back twice.
        m_.Conexao()->ExecutarEmTransacao([&] {
            TNumernfDao(m_.Conexao()).DevolveContadorServico(TMotorFatura::Filial(), numero);
        });
    } catch (const std::exception& e) {
        // Only an alert, because this runs inside FGeraNFSeNota's error handling: an exception
        // leaving here would keep the clerk from seeing why the NFS-e failed.
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível devolver a numeração da NFS-e.\rMotivo: ")
                                    + MensagemDe(e));
    }
}
