// The invoice issuer after the save of a service invoice: the RPS record of
// the sale, its hand-off to the NFS-e generator of the branch's city, the
// print of the NFS-e, and the texts of the invoice's additional data about
// where services were rendered and which fiscal printers issued the coupons
// billed into it.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/pdv/pdvfisc.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/compclie.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"

#include <QSet>
#include <QTime>
#include <cmath>

namespace {

// Differences of money below this count as none.
constexpr double kToleranciaRPS = 0.001;

// "##,###,##0.00" with the Brazilian separators.
QString valorDiscriminacaoNFSe(double Valor)
{
    // The mask fixes two decimals, so money goes into the RPS texts rounded: 1234.5 becomes
    // 1.234,50.
    return formatarMascara(QStringLiteral("##,###,##0.00"), Valor);
}

// A quantity in its shortest decimal form, with a decimal comma.
QString quantidadeNFSe(double Valor)
{
    // Fifteen significant digits hide binary noise without padding zeros: 2.0 gives "2", 1.5 gives
    // "1,5", and 0.1 + 0.2 gives "0,3" instead of a long tail. No thousands separator is added, so
    // the replaced point can only be the decimal one.
    return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Decides between the CPF and CNPJ fields of the taker. Anything but "F" after trimming, an empty
// value included, counts as a company and goes to the CNPJ.
bool ehPessoaFisicaNFSe(const QString& Pessoa)
{
    return Pessoa.trimmed() == QLatin1String("F");
}

// Builds a payment row without appending it. The number comes from the current size of the list,
// so each row must be appended before the next is built: with two rows already there the new one
// is "3", and after a clear the numbering restarts at "1".
TObjRPSPagamento linhaPagamentoNFSe(const TObjRPS& RPS, const QDate& Vencimento, double Valor,
                                    const QString& Documento, const QString& Tipo)
{
    TObjRPSPagamento p;
    p.Numero = QString::number(RPS.Pagamentos.size() + 1);
    // A null QTime combined with a valid date is taken by QDateTime as midnight, so a due date
    // needs no time of its own.
    p.DataVencimento = TObjRPS::FormataDataEmissao(QDateTime(Vencimento, QTime()));
    p.Valor = Valor;
    p.Documento = Documento;
    p.TipoPagamento = Tipo;
    return p;
}

}  // namespace

// Builds the RPS, has the generator send it, and reports through the return value and MensagemErro
// together. True does not by itself mean that the NFS-e is out: it is also returned when the
// component reported an error and when a billing is kept after a communication failure. False
// means that processing ended without an exception but the invoice still has no NFS-e number.
// Failures that undo the billing in the handler leave as an Exception.
bool TEmissorNFBO::EmiteNFSe(TVendaNF& Venda)
{
    const TPedidoc& cab = *Venda.vCabecalho;
    bool usaG2KA = false;
    try {
        std::unique_ptr<IGeradorNFSe> gerador =
            Registro<IServicosNFSe>::exigido().GeradorNFSe(Conexao, cab.GetCodempresa());
        // MontaRPS runs before anything is transmitted, but inside the try: an RPS that cannot be
        // filled goes through the same handler as a failed transmission.
        gerador->AdicionaRPS(MontaRPS(Venda));
        // In component mode Transmitir returns the identification and the error text directly, so
        // this path finishes here without reading the invoice back from the database.
        if (gerador->ModoComponente()) {
            QString identificacao;
            QString erro;
            gerador->Transmitir(Venda, identificacao, erro);
            if (!erro.trimmed().isEmpty()) {
                MensagemErro = erro;
                // With a collection of orders in the sale the billing is undone after the alert.
                // Without one it stays, and the user is sent to the status menu instead. Both
                // cases go on to return true, the reason having been put in MensagemErro.
                if (Venda.Pedidos) {
                    TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + MensagemErro);
                    DesfazFaturamento(Venda, false);
                } else {
                    TMessageUtil::MostrarAlerta(
                        QStringLiteral("Verifique a NFS-e através do menu 'NFS-e' -> 'Status NFS-e'."));
                }
            } else if (Venda.Imprimir) {
                ImprimeNFSe(Venda, identificacao);
            }
            return true;
        }
        // Noted before the emission starts, because the handler needs it to choose its error text.
        // A failure earlier than this line finds it false and gets the generic prefix.
        usaG2KA = gerador->UsaIntegracaoG2KA();
        gerador->ProcessarEmissao();
        // ProcessarEmissao returns nothing used here; the outcome is read from the stored invoice,
        // where a non-blank NFS-e number is the proof of issue.
        const std::shared_ptr<TNfsaidc> nota =
            TNfsaidcDao(Conexao).Busca(cab.GetCodempresa(), Venda.Numnf, Venda.Serie, false);
        if (!nota || nota->GetNumeronfse().trimmed().isEmpty())
            return false;
        if (Venda.Imprimir)
            ImprimeNFSe(Venda, nota->GetNumeronfse());
        return true;
    } catch (const std::exception& e) {
        // Copied first, since the lookup below has a handler of its own and the original reason
        // must still be available after it.
        const QString mensagem = MensagemDe(e);
        // Once the city issued the NFS-e (the invoice carries its number),
        // the billing stands: what failed after it, an ISS rate that
        // differs from the register say, is a warning.
        bool emitida = false;
        // This lookup may fail for the same reason as the emission, for instance a lost
        // connection. Its own handler turns that into "not issued", so the first error is the one
        // reported and not the second.
        try {
            const std::shared_ptr<TNfsaidc> nota =
                TNfsaidcDao(Conexao).Busca(cab.GetCodempresa(), Venda.Numnf, Venda.Serie, false);
            emitida = nota && !nota->GetNumeronfse().trimmed().isEmpty();
        } catch (const std::exception&) {
            emitida = false;
        }
        if (emitida) {
            MensagemErro = mensagem;
            TMessageUtil::MostrarAlerta(mensagem);
            return true;
        }
        // A rate mismatch is an error of registration that waiting cannot cure, so the billing is
        // undone even where the installation keeps invoices after communication failures. The test
        // uses contains because the text may arrive wrapped in a prefix, as MontaRPS does with its
        // own errors. It depends on the exact wording, so a change of that message must be
        // repeated here.
        if (mensagem.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade"))) {
            DesfazFaturamento(Venda, false);
            throw Exception(mensagem);
        }
        // This setting decides the remaining failures. When off, the billing is undone and the
        // error thrown; when on, the invoice is kept, MensagemErro receives instructions for the
        // user and the method returns true.
        if (!instalacao::ManterNFSeFalhaComunicacao()) {
            DesfazFaturamento(Venda, false);
            // With the G2KA integration the message goes out as it came, without the XML prefix.
            if (usaG2KA)
                throw Exception(mensagem);
            throw Exception(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + mensagem);
        }
        // Tells an RPS that reached the city, where only the status query failed, from one whose
        // fate is unknown. The first text asks for a status check, the second also covers
        // resending the lot. This match, too, depends on the exact wording of the message.
        if (mensagem.contains(QStringLiteral("Erro ao consultar situação do lote na prefeitura")))
            MensagemErro = QStringLiteral(
                "A nota foi enviada à prefeitura, mas não foi possível consultar o status da mesma para continuar o "
                "processo de emissão.\r\nAguarde alguns instantes e consulte manualmente o status desta nota através "
                "do menu \"NFS-e\" - > \"Status NFS-e\" - > Botão \"Verificar Status\". \r\n\r\nApós este "
                "procedimento, caso a nota fique com o status \"FATURADA\", faça a reimpressão do DANFE e/ou envio "
                "de e-mail. Caso a nota não esteja na prefeitura, faça o reenvio do lote.");
        else
            MensagemErro = QStringLiteral(
                "Não foi possível obter o retorno de status da nota durante o processo de emissão por falha de "
                "comunicação com a prefeitura.\r\nAguarde alguns instantes e consulte manualmente o status desta "
                "nota através do menu \"NFS-e\" - > \"Status NFS-e\".\r\n\r\nSe a nota possuir número de protocolo, "
                "verifique o status através do botão \"Verificar Status\". Se a nota não possuir número de "
                "protocolo, faça o reenvio do lote através do botão \"Reenviar Lote\". \r\nApós este procedimento, "
                "caso a nota fique com o status \"FATURADA\", faça a reimpressão do DANFE e/ou envio de e-mail. "
                "Caso a nota não esteja na prefeitura, faça o reenvio do lote. Caso haja rejeição na transmissão, "
                "exclua o lote, cancele o faturamento do pedido e tente faturá-lo novamente. ");
        return true;
    }
}

// Fills a new RPS from the sale, the order header, the branch, the client and the city registers,
// and returns it owned by the caller. Branch and client are mandatory; other missing data mostly
// leaves its fields unset or at zero. Errors leave with a common prefix, with the original text
// kept behind it.
std::unique_ptr<TObjRPS> TEmissorNFBO::MontaRPS(TVendaNF& Venda)
{
    try {
        auto rps = std::make_unique<TObjRPS>();
        const TPedidoc& cab = *Venda.vCabecalho;
        // Raw pointers here and below are borrowed from the sale and its order header; they are
        // not to be deleted or kept beyond this call.
        const TFiliais* filial = cab.GetFilial().get();
        if (!filial)
            throw Exception(QStringLiteral("Filial do pedido não carregada."));
        const TCliente* cliente = cab.GetCliente().get();
        if (!cliente)
            throw Exception(QStringLiteral("Cliente do pedido não carregado."));
        // Two branches take part and may differ: the order's branch supplies the provider data,
        // while the session's branch decides the zeroed ISS and the withholding. Swapping them
        // changes the tax fields when someone bills for another branch.
        TFiliais* logada = TSessao::get()->RetornaFilial();
        const std::unique_ptr<TCidades> cidadeFilial = RetornaCidade(filial->GetCodcidade());
        // A sale without items gives an empty list, and then the first item is null: the ISS rate
        // becomes 0 and the service list is looked up with an empty product code.
        const QList<std::shared_ptr<TItem>> itens = Venda.vItens ? Venda.vItens->Itens() : QList<std::shared_ptr<TItem>>();
        const TItem* primeiro = itens.isEmpty() ? nullptr : itens.first().get();

        // Identity.
        rps->CodCliente = cab.GetCodcliente();
        rps->CodPedido = cab.GetCodpedido();
        rps->TipoPedido = cab.GetTipopedido();
        rps->NumNF = Venda.Numnf;
        rps->SerieNF = Venda.Serie;
        rps->SetNumeroRPS(Venda.Numnf);
        rps->SetSerieRPS(Venda.Serie);
        rps->SetDataEmissao(TObjRPS::FormataDataEmissao(Venda.DtEmissao));
        rps->SetStatusRPS(QStringLiteral("1"));

        // Values.
        rps->SetValorServicos(TObjRPS::FormataValor(Venda.GetTotalItensServico()));
        rps->SetValorIr(TObjRPS::FormataValor(Venda.GetTotalIRRF()));
        rps->SetValorCsll(TObjRPS::FormataValor(Venda.GetTotalCSLL()));
        rps->SetValorCredito(TObjRPS::FormataValor(Venda.GetTotalCreditoISS()));
        rps->SetBaseCalculo(TObjRPS::FormataValor(Venda.GetTotalBaseISS()));
        // The RPS has one rate field, filled from the first item, with 0 when there is no item or
        // the item has no ISS. The const_cast is there to reach GetImpostos through a const
        // pointer; nothing is changed through it.
        const TISS* issPrimeiro = primeiro ? const_cast<TItem*>(primeiro)->GetImpostos()->GetISS() : nullptr;
        rps->SetAliquota(TObjRPS::FormataAliquota(issPrimeiro ? issPrimeiro->GetAliquota() : 0));
        rps->SetValorInss(TObjRPS::FormataValor(Venda.GetTotalINSS()));
        rps->SetValorDeducoes(TObjRPS::FormataValor(Venda.VlrDeducaoBaseIss));
        rps->SetValorLiquidoNfse(TObjRPS::FormataValor(Venda.TotalNFSe));
        rps->SetValorPis(TObjRPS::FormataValor(Venda.GetTotalPISRetido()));
        rps->SetValorCofins(TObjRPS::FormataValor(Venda.GetTotalCOFINSRetido()));

        // The client's withholding flag is used twice: it prevents the zeroing of the ISS just
        // below and is one of the two conditions for marking the ISS as withheld.
        const bool clienteRetem = cliente->GetRetemiss() == QLatin1String("S");
        // The full ISS is the starting value; the block below can replace it with zero, so the
        // order of the two matters.
        rps->SetValorIss(TObjRPS::FormataValor(Venda.GetTotalISS()));
        if (!logada->GetCodcidade().trimmed().isEmpty() && !clienteRetem) {
            const std::unique_ptr<TCidades> cidadeLogada = RetornaCidade(logada->GetCodcidade());
            const QString municipio = cidadeLogada ? cidadeLogada->GetCodmunicipio() : QString();
            // For a client that does not withhold, municipality 5300108 zeroes the ISS under any
            // tax regime, while 3118601 does so only when the session's branch has regime "S".
            // With 3118601 and another regime the full value stays.
            if ((municipio == QLatin1String("3118601") && logada->GetRegimetributario() == QLatin1String("S"))
                || municipio == QLatin1String("5300108"))
                rps->SetValorIss(TObjRPS::FormataValor(0));
        }

        // These are the settings of the order's branch and may be null. They serve the withholding
        // rule here and the card rule of the payments at the end.
        const std::unique_ptr<TParanfse> paranfse = TParanfseDao(Conexao).Busca(cab.GetCodempresa());
        // Withholding needs both the session's branch set to generate it and a client that
        // withholds; if either is missing the flag is "2".
        if (logada->GetGeraRetencaoISS() == 1 && clienteRetem) {
            rps->SetIssRetido(QStringLiteral("1"));
            const bool g2ka = paranfse && paranfse->GetIntegg2ka() == QLatin1String("S");
            const int padrao = paranfse ? paranfse->GetPadrao() : -1;
            const QString municipioFilial = cidadeFilial ? cidadeFilial->GetCodmunicipio() : QString();
            // The flag "1" alone does not fill the withheld amount. With G2KA the layout number
            // decides, without it the municipality of the order's branch: G2KA with layout 4 fills
            // it, layout 5 does not, whatever the city. Null settings count as no G2KA, so the
            // city decides.
            if ((g2ka && (padrao == 0 || padrao == 4 || padrao == 7 || padrao == 8))
                || (!g2ka
                    && (municipioFilial == QLatin1String("3143302") || municipioFilial == QLatin1String("3118601"))))
                rps->SetValorIssRetido(TObjRPS::FormataValor(Venda.GetTotalISS()));
        } else {
            rps->SetIssRetido(QStringLiteral("2"));
        }

        // Service list, by the NFS-e city when it is not the branch's.
        const TMunicipionfse* municipioNFSe = Venda.GetMunicipioNFSe().get();
        const QString cidadeNFSe = municipioNFSe ? municipioNFSe->GetCodcidade().trimmed() : QString();
        const QString produtoPrimeiro =
            primeiro && primeiro->GetProduto() ? primeiro->GetProduto()->GetCodprod() : QString();
        // The city is passed only when it is set and differs from the branch's. An empty string
        // makes RetornaListaServico search by branch instead.
        const std::unique_ptr<TListaservicosnfse> lista = RetornaListaServico(
            produtoPrimeiro, cab.GetCodempresa(),
            !cidadeNFSe.isEmpty() && cidadeNFSe != filial->GetCodcidade() ? cidadeNFSe : QString());
        // A product without a service list entry is accepted here: the list item and the municipal
        // tax code are then left unset.
        if (lista) {
            rps->SetItemListaServico(lista->GetCodigolistaservico());
            rps->SetCodigoTributacaoMunicipio(lista->GetCodigoatividade());
        }
        if (cab.GetItens() && cab.GetItens()->Count() > 0)
            rps->SetCodigoCFPS(cab.GetItens()->GetItem(0)->GetCodcfps());

        // Discrimination and items: the service items in order.
        QString discriminacao;
        // Items without a product, or whose product is not of type "S", are skipped, so on a mixed
        // invoice the goods appear neither in the text nor in the rows.
        for (const std::shared_ptr<TItem>& item : itens) {
            const TProduto* produto = item->GetProduto().get();
            if (!produto || produto->GetTipoprod() != QLatin1String("S"))
                continue;
            // A free description typed on the item takes precedence in the text; the item row
            // below uses the description of the product register.
            const QString descricao =
                item->GetDescricaoLivre().isEmpty() ? produto->GetDescricao() : item->GetDescricaoLivre();
            // The share of the invoice discount is taken off here, so text, unit price and row
            // total all start from the same discounted value.
            const double total = item->GetTotalLiquido() - item->GetDescontoRateado();
            if (!discriminacao.isEmpty())
                discriminacao += QStringLiteral(" /// ");
            // Two services give a text such as "2 Limpeza  - R$150,00 /// 1 Vistoria  - R$80,00";
            // the separator is written before each service but the first.
            discriminacao += quantidadeNFSe(item->GetQuantidade()) + QLatin1Char(' ') + descricao + QLatin1Char(' ')
                             + QStringLiteral(" - R$") + valorDiscriminacaoNFSe(total);
            TObjRPSItem linha;
            linha.Descricao = produto->GetDescricao();
            linha.Quantidade = quantidadeNFSe(item->GetQuantidade());
            // The unit price is derived from the discounted total and then rounded, so it need not
            // multiply back: 100,00 over 3 units shows 33,33, which makes 99,99. The row total is
            // the exact figure.
            linha.ValorUnitario = valorDiscriminacaoNFSe(TFuncoes::Dividir(total, item->GetQuantidade()));
            linha.ValorTotal = valorDiscriminacaoNFSe(total);
            linha.Unidade = item->GetUnidade();
            rps->Itens.append(linha);
        }
        rps->SetDiscriminacao(discriminacao);

        // Taker: the recipient complement when it has a name, else the client.
        const TComplnf* complemento = Venda.GetComplnf().get();
        QString cidadeTomador;
        // The name alone chooses the source for the whole block. Fields are not mixed: a named
        // complement with an empty address leaves the address empty instead of taking the
        // client's.
        if (complemento && !complemento->GetNome().isEmpty()) {
            if (ehPessoaFisicaNFSe(complemento->GetPessoa_fj()))
                rps->SetCPFTomador(complemento->GetCgccpf());
            else
                rps->SetCNPJTomador(complemento->GetCgccpf());
            rps->SetInscricaoMunicipalTomador(complemento->GetInscmunicipal());
            rps->SetInscricaoEstadualTomador(complemento->GetInscest());
            rps->SetRazaoSocialTomador(complemento->GetNome());
            rps->SetBairroTomador(complemento->GetBairro());
            rps->SetUFTomador(complemento->GetEstado());
            rps->SetCEPTomador(complemento->GetCep());
            rps->SetEnderecoTomador(complemento->GetEndereco());
            rps->SetNumeroTomador(complemento->GetNumeronfe());
            rps->SetComplementoTomador(complemento->GetComplementonfe());
            rps->SetTelefoneTomador(complemento->GetFone());
            rps->SetEmailTomador(complemento->GetEmail());
            cidadeTomador = complemento->GetCodcidade();
        } else {
            if (ehPessoaFisicaNFSe(cliente->GetPessoa_fj()))
                rps->SetCPFTomador(cliente->GetCgccpf());
            else
                rps->SetCNPJTomador(cliente->GetCgccpf());
            rps->SetInscricaoMunicipalTomador(cliente->GetInscmunicipal());
            rps->SetInscricaoEstadualTomador(cliente->GetInscest());
            rps->SetRazaoSocialTomador(cliente->GetNome());
            rps->SetBairroTomador(cliente->GetBairro());
            rps->SetUFTomador(cliente->GetEstado());
            rps->SetCEPTomador(cliente->GetCep());
            rps->SetEnderecoTomador(cliente->GetEndereco());
            // House number and address complement live in the client's complementary record;
            // without one, both stay unset.
            if (const TCompclie* compl_ = cliente->GetCompclie()) {
                rps->SetNumeroTomador(compl_->GetNumeronfe());
                rps->SetComplementoTomador(compl_->GetComplementonfe());
            }
            rps->SetTelefoneTomador(cliente->GetFone());
            rps->SetFaxTomador(cliente->GetFax());
            rps->SetEmailTomador(cliente->GetEmail());
            cidadeTomador = cliente->GetCodcidade();
        }
        // The taker's city follows the source chosen above. If it is not found, the three
        // municipality fields remain unset and the RPS is still built.
        if (const std::unique_ptr<TCidades> cidade = RetornaCidade(cidadeTomador)) {
            rps->SetCodigoMunicipioTomador(cidade->GetCodmunicipio());
            rps->SetCodigoSIAFICliente(cidade->GetCodsiafi());
            rps->SetNomeMunicipioCliente(cidade->GetCidade());
        }

        // Place of service.
        if (cidadeFilial) {
            std::unique_ptr<TCidades> cidadeServico;
            if (!cidadeNFSe.isEmpty())
                cidadeServico = RetornaCidade(cidadeNFSe);
            // The NFS-e city wins when it is set and found; otherwise the branch's city is used.
            // The two setters named after the branch below therefore receive the place of service,
            // which may be another city.
            const TCidades* local = cidadeServico ? cidadeServico.get() : cidadeFilial.get();
            rps->SetCodigoMunicipioServico(local->GetCodmunicipio());
            rps->SetCodigoSIAFIFilial(local->GetCodsiafi());
            rps->SetNomeMunicipioFilial(local->GetCidade());
            // Only a service city that was found and differs from the branch's changes the nature
            // of the operation; otherwise the value TObjRPS started with remains.
            if (cidadeServico && cidadeServico->GetCodcidade() != cidadeFilial->GetCodcidade())
                rps->SetNaturezaOperacao(QStringLiteral("2"));
        }

        // CNAE.
        const std::shared_ptr<const TParanfse> paranfseLogada = TParametrosBO::get()->RetornaParanfse();
        // The CNAE is sent unless the setting is exactly "N", so missing settings also send it.
        // The order's own code comes before the one of the branch.
        if (!paranfseLogada || paranfseLogada->GetENVIACODIGOCNAE() != QLatin1String("N"))
            rps->SetCodigoCNAE(cab.GetCodCNAE().isEmpty() ? filial->GetCodcnae() : cab.GetCodCNAE());

        // Provider.
        rps->SetCNPJPrestador(filial->GetCgc());
        rps->SetInscricaoMunicipalPrestador(filial->GetInscmunicipal());
        rps->SetInscricaoEstadualPrestador(filial->GetInscest());
        rps->SetRazaoSocialPrestador(filial->GetRazaosocial());
        // Repeats the RPS series, so it has to come after SetSerieRPS.
        rps->SetSeriePrestador(rps->GetSerieRPS());
        // The phone is cut by position: two characters of area code, one separator skipped, then
        // up to ten characters. "31 3333-4444" gives "31" and "3333-4444". The register must keep
        // that layout for the cut to work.
        rps->SetDDDPrestador(filial->GetTelefone().left(2));
        rps->SetTelefonePrestador(filial->GetTelefone().mid(3, 10));
        rps->SetCodigoObra(Venda.GetMatriculaCei());
        rps->SetNumeroART(Venda.GetNumeroArt());
        rps->SetCEPPrestador(TFuncoes::SomenteNumeros(filial->GetCep()));
        rps->SetBairroPrestador(filial->GetBairro());
        rps->SetComplementoPrestador(filial->GetComplemento());
        rps->SetEnderecoPrestador(filial->GetEndereco());
        rps->SetNumeroPrestador(filial->GetNumero());
        rps->SetUFPrestador(filial->GetEstado());
        rps->SetCodigoMunicipioPrestador(cidadeFilial ? cidadeFilial->GetCodmunicipio() : QString());
        rps->SetOptanteSimplesNacional(filial->GetRegimetributario() == QLatin1String("S") ? QStringLiteral("1")
                                                                                           : QStringLiteral("2"));

        MontaPagamentosRPS(Venda, *rps, paranfse.get());
        return rps;
    } catch (const std::exception& e) {
        // EmiteNFSe searches message texts to choose its reaction, so the original message has to
        // stay inside the wrapped one.
        throw Exception(QStringLiteral("Erro ao preencher dados do RPS:\r") + MensagemDe(e));
    }
}

// Lists how the services are paid: cash first, then the receivables found for the order, then a
// correction so that the rows add up to the net NFS-e total. Paranfse may be null.
void TEmissorNFBO::MontaPagamentosRPS(TVendaNF& Venda, TObjRPS& RPS, const TParanfse* Paranfse)
{
    const QDate emissao = Venda.DtEmissao.date();
    const TColPagamentos* pagamentos = Venda.vPagamentos.get();
    // Without payments, or with a total that is practically zero, one row of type "1" carries the
    // service item total on the issue date. The return also skips the balancing at the end.
    if (!pagamentos || std::fabs(pagamentos->Total()) < kToleranciaRPS) {
        RPS.Pagamentos.append(
            linhaPagamentoNFSe(RPS, emissao, Venda.GetTotalItensServico(), QString(), QStringLiteral("1")));
        return;
    }
    if (pagamentos->GetDinheiro() > 0)
        RPS.Pagamentos.append(
            linhaPagamentoNFSe(RPS, emissao, pagamentos->GetDinheiro(), QString(), QStringLiteral("1")));

    const TPedidoc& cab = *Venda.vCabecalho;
    const QString logada = TSessao::get()->RetornaFilial()->GetCodempresa();
    TFormaPagamentoBO* formas = TFormaPagamentoBO::getInstancia(Conexao, logada);
    // Appends the receivables of one document and tells whether there were any. It answers by the
    // receivables found, not by the rows added: a document whose card receivables were all left
    // out still counts as found, and no other source is tried for it.
    const auto adiciona = [&](const QString& Filial, const QString& Documento) {
        const std::unique_ptr<TColDocurec> receber = formas->RetornaReceber(Filial, Documento);
        if (receber)
            AdicionaPagamentosRPS(*receber, RPS, Paranfse);
        return receber != nullptr && receber->Count() > 0;
    };
    const TCdoperc* operacao = cab.GetCdoperc().get();
    // The sources exclude each other, in this order: the order's own receivables when its
    // operation generates them, those of the order it was imported from, and those of the orders
    // billed together. Adding from more than one could count the same debt twice.
    if (operacao && operacao->GetGerarec() == QLatin1String("S")) {
        adiciona(logada, cab.GetTipopedido() + cab.GetCodpedido());
    } else if (!cab.GetCodpedidoimportado().trimmed().isEmpty() && !cab.GetTipopedidoimportado().trimmed().isEmpty()) {
        adiciona(cab.GetCodEmpresaImportado(), cab.GetTipopedidoimportado() + cab.GetCodpedidoimportado());
    } else if (Venda.Pedidos) {
        for (int i = 0; i < Venda.Pedidos->Count(); ++i) {
            const TPedidoc& pedido = *Venda.Pedidos->GetItem(i);
            // An order with receivables of its own is done; the service order is searched only
            // when there are none.
            if (adiciona(pedido.GetCodempresa(), pedido.GetTipopedido() + pedido.GetCodpedido()))
                continue;
            const QString filial = pedido.GetCodempresa().isEmpty() ? logada : pedido.GetCodempresa();
            // The identifier comes back as text. An empty or non-numeric one converts to 0, which
            // means that there is no service order to look up.
            const int os = PRetornaIdOS(Conexao, pedido.GetTipopedido(), pedido.GetCodpedido(), pedido.GetCodcliente(),
                                        pedido.GetCodempresa())
                               .trimmed()
                               .toInt();
            if (os != 0)
                adiciona(filial, QStringLiteral("OS") + TFuncoes::PreencherZerosEsquerda(QString::number(os), 8));
        }
    }

    // Balance with the net service total.
    double soma = 0;
    // Receivables are found for a whole document, not for its services, so their sum may miss the
    // net total in either direction. The tolerance keeps floating-point residue from producing a
    // correction row.
    for (const TObjRPSPagamento& p : RPS.Pagamentos)
        soma += p.Valor;
    const double total = Venda.TotalNFSe;
    // What is missing becomes one more row: with a total of 1000, cash of 200 and receivables of
    // 700, an "OUTROS" row of 100 is added.
    if (soma < total - kToleranciaRPS) {
        RPS.Pagamentos.append(
            linhaPagamentoNFSe(RPS, emissao, total - soma, QStringLiteral("OUTROS"), QStringLiteral("3")));
    } else if (soma > total + kToleranciaRPS) {
        // An excess cannot be assigned to a particular row, so all are dropped for a single one:
        // rows adding to 1200 against a total of 1000 become one "OUTROS" row of 1000. Clearing
        // first also makes its number "1".
        RPS.Pagamentos.clear();
        RPS.Pagamentos.append(linhaPagamentoNFSe(RPS, emissao, total, QStringLiteral("OUTROS"), QStringLiteral("3")));
    }
}

// Turns each receivable into a payment row with its own due date, value and document. Rows left
// out here are not lost to the total, because MontaPagamentosRPS adds the difference afterwards.
void TEmissorNFBO::AdicionaPagamentosRPS(const TColDocurec& Receber, TObjRPS& RPS, const TParanfse* Paranfse)
{
    for (int i = 0; i < Receber.Count(); ++i) {
        const TDocurec& r = *Receber.GetItem(i);
        // Type "3" holds unless a card agreement is found: a receivable linked as "A" or "S" but
        // without an agreement keeps it too.
        QString tipo = QStringLiteral("3");
        const QString vinculo = r.GetTipovinculo().trimmed();
        if (vinculo == QLatin1String("A") || vinculo == QLatin1String("S")) {
            if (const TCartcon* convenio = r.GetConvenio()) {
                // Only an explicit 0 leaves card receivables out; null settings send them. The
                // amount skipped returns in the "OUTROS" row of the balance.
                if (Paranfse && Paranfse->GetENVIARPAGAMENTOCARTAO() == 0)
                    continue;
                // Card model 0 gives type "4" and model 1 gives "5"; any other model sends an
                // empty type.
                tipo = convenio->GetModeloCartao() == 0   ? QStringLiteral("4")
                       : convenio->GetModeloCartao() == 1 ? QStringLiteral("5")
                                                          : QString();
            }
        }
        RPS.Pagamentos.append(
            linhaPagamentoNFSe(RPS, r.GetDt_vencimento().date(), r.GetValordocto(), r.GetCoddocto(), tipo));
    }
}

// Both calls come from inside the try of EmiteNFSe, whose handler can undo the billing. Exceptions
// are therefore stopped here, so that a printer problem is not treated as a failed emission.
void TEmissorNFBO::ImprimeNFSe(TVendaNF& Venda, const QString& Identificacao)
{
    try {
        Registro<IServicosNFSe>::exigido().ImprimeNFSe(Venda.vCabecalho->GetCodempresa(), QString(),
                                                                   Venda.Serie, Venda.Numnf, Identificacao);
    } catch (const std::exception&) {
        // The NFS-e stands issued: a failed print is done again from its menu.
    }
}

// Finds the service list entry of a product, by city when one is given and otherwise by branch.
// MontaRPS accepts a null result; a failed query is rethrown with the product code in the message.
std::unique_ptr<TListaservicosnfse> TEmissorNFBO::RetornaListaServico(const QString& CodProd,
                                                                      const QString& CodEmpresa_,
                                                                      const QString& CodCidade)
{
    try {
        TListaservicosnfseDao dao(Conexao);
        if (!CodCidade.trimmed().isEmpty())
            return dao.RetornarPorProdutoCidade(CodProd, CodCidade);
        return dao.RetornarPorProdutoFilial(CodProd, CodEmpresa_);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter dados da lista de serviço do produto ") + CodProd
                        + QStringLiteral(": \r") + MensagemDe(e));
    }
}

// Reads a city by its register code, not by the municipality code sent in the RPS. Callers must
// test the result for null; a failed query is rethrown with the code that was searched.
std::unique_ptr<TCidades> TEmissorNFBO::RetornaCidade(const QString& CodCidade)
{
    try {
        return TCidadesDao(Conexao).Busca(CodCidade);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter dados da cidade de código ") + CodCidade
                        + QStringLiteral(": \r") + MensagemDe(e));
    }
}

namespace {

// Overwrites Texto in every case. An empty list gives an empty text, without the introductory
// phrase, so callers can test it for emptiness.
void juntaMunicipiosNFSe(const QStringList& Cidades, const QString& Separador, QString& Texto)
{
    Texto = Cidades.join(Separador);
    if (!Texto.isEmpty())
        Texto.prepend(QStringLiteral("Serviço(s) prestado(s) no(s) município(s): "));
}

}  // namespace

// Collects the cities where the items of several sales were rendered, each named once and in the
// order first met. It goes by the city of each item, unlike RetornaMunicipioServico, which uses
// the NFS-e city of the sale.
void TEmissorNFBO::RetornaMunicipiosServico(const TColVendaNF& Vendas, const QString& Separador, QString& Texto)
{
    QStringList cidades;
    for (int v = 0; v < Vendas.Count(); ++v) {
        const TVendaNF& venda = *Vendas.GetItem(v);
        if (!venda.vItens)
            continue;
        for (const std::shared_ptr<TItem>& item : venda.vItens->Itens()) {
            const QString cidade = TCidadesBO::get()->RetornaCidadeEstado(item->GetCodCidadeServPrest(), QStringLiteral("/"));
            // Items whose city lookup gives no text add nothing. The comparison is on the finished
            // city and state text, so cities of the same name in different states stay apart.
            if (!cidade.isEmpty() && !cidades.contains(cidade))
                cidades << cidade;
        }
    }
    juntaMunicipiosNFSe(cidades, Separador, Texto);
}

// The version for one sale: at most one city, taken from its NFS-e municipality and not from the
// items. That municipality must be set before the call, as it is used without a test.
void TEmissorNFBO::RetornaMunicipioServico(TVendaNF& Venda, const QString& Separador, QString& Texto)
{
    QStringList cidades;
    const QString cidade =
        TCidadesBO::get()->RetornaCidadeEstado(Venda.GetMunicipioNFSe()->GetCodcidade(), QStringLiteral("/"));
    if (!cidade.isEmpty())
        cidades << cidade;
    juntaMunicipiosNFSe(cidades, Separador, Texto);
}

// Works in two stages: order keys of the coupons are gathered from the sales, then the printers
// that issued them are fetched in a single query and written out once per serial number.
void TEmissorNFBO::RetornaDadosImpressorasFiscais(const TColVendaNF& Vendas, QString& Texto)
{
    // Cleared before anything else, so both early returns below leave an empty text and not the
    // caller's old one.
    Texto.clear();
    QStringList chaves;
    // The key is branch, "00" and order joined together: branch "01" and order "000123" give
    // "0100000123". RetornaImpressorasCupons receives the keys in this form, so the format cannot
    // be changed here alone.
    const auto chave = [](const QString& Filial, const QString& Pedido) { return Filial + QStringLiteral("00") + Pedido; };
    for (int v = 0; v < Vendas.Count(); ++v) {
        const TVendaNF& venda = *Vendas.GetItem(v);
        const TPedidoc& cab = *venda.vCabecalho;
        if (cab.GetTipopedidoimportado() == QLatin1String("56") && !cab.GetCodpedidoimportado().isEmpty())
            chaves = QStringList{chave(cab.GetCodEmpresaImportado(), cab.GetCodpedidoimportado())};
        // An order can lead to a coupon in two ways: it was imported from a type "56" order, or it
        // is one itself. The first loop takes the key of the source order, the second the order's
        // own.
        if (venda.Pedidos) {
            for (int i = 0; i < venda.Pedidos->Count(); ++i) {
                const TPedidoc& pedido = *venda.Pedidos->GetItem(i);
                if (pedido.GetTipopedidoimportado() == QLatin1String("56"))
                    chaves << chave(pedido.GetCodEmpresaImportado(), pedido.GetCodpedidoimportado());
            }
            for (int i = 0; i < venda.Pedidos->Count(); ++i) {
                const TPedidoc& pedido = *venda.Pedidos->GetItem(i);
                if (pedido.GetTipopedido() == QLatin1String("56"))
                    chaves << chave(cab.GetCodempresa(), pedido.GetCodpedido());
            }
        }
        // Coupons linked directly to the sale add their keys too. A key may repeat one gathered
        // above; the filter by serial number keeps the printer from being listed twice.
        if (venda.Cupons) {
            for (int i = 0; i < venda.Cupons->Count(); ++i) {
                const TNFeCupom& cupom = *venda.Cupons->Get(i);
                chaves << chave(cupom.GetCodempresa(), cupom.GetCodpedido());
            }
        }
    }
    if (chaves.isEmpty())
        return;
    const std::unique_ptr<TColPdvfisc> impressoras = TPdvfiscDao(Conexao).RetornaImpressorasCupons(chaves);
    if (!impressoras)
        return;
    QSet<QString> series;
    for (int i = 0; i < impressoras->Count(); ++i) {
        const TPdvfisc& p = *impressoras->Get(i);
        // A printer is listed only with brand, model and serial all filled in, and once per
        // serial, however many of its coupons were billed.
        if (p.GetMarca().trimmed().isEmpty() || p.GetModelo().trimmed().isEmpty() || p.GetSerie().trimmed().isEmpty()
            || series.contains(p.GetSerie()))
            continue;
        series.insert(p.GetSerie());
        const QString dados = QStringLiteral(" marca: ") + p.GetMarca() + QStringLiteral(" modelo: ") + p.GetModelo()
                              + QStringLiteral(" série: ") + p.GetSerie();
        // The first printer brings the heading and later ones are joined with a slash, giving "
        // Dados da(s) impressora(s) fiscal(is): marca: X modelo: Y série: 1/ marca: X modelo: Y
        // série: 2".
        if (Texto.isEmpty())
            Texto = QStringLiteral(" Dados da(s) impressora(s) fiscal(is):") + dados;
        else
            Texto += QLatin1Char('/') + dados;
    }
}
