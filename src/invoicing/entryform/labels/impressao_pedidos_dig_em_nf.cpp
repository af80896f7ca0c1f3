#include "invoicing/entryform/labels/impressao_pedidos_dig_em_nf.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/formulario_fatura.h"
#include "invoicing/entryform/labels/consultas_etiquetas_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"

#include <QStringList>

void TImpressaoPedidosDigEmNf::PChecaConexoesEspeciais()
{
    m_.DefinirDbNfRemota(nullptr);
    const TConexao::Configuracao c = TConexao::BancoAdicional(QStringLiteral("DATABASENF"));
    if (c.caminho.trimmed().isEmpty())
        return;
    auto conexao = std::make_unique<TSQLConnection>();
    conexao->DriverName = QStringLiteral("Interbase");
    conexao->LoginPrompt = false;
    conexao->DefinirBanco(c.caminho.trimmed(), c.usuario.trimmed(), c.senha.trimmed());
    conexao->Params << QStringLiteral("ServerCharSet=WIN1252");
    conexao->Open();  // a failure reaches the caller
    m_.DefinirDbNfRemota(std::move(conexao));
}

void TImpressaoPedidosDigEmNf::PImprimeVariosPedidos(const QString& DataIni, const QString& DataFim,
                                                     const QString& CodVendedor, bool UmPedidoPorPagina)
{
    const auto data = [](const QString& Texto, const QDate& Vazia) {
        const QDate d = formatoBR::lerData(Texto.trimmed());
        return QDateTime(d.isValid() ? d : Vazia, QTime(0, 0));
    };
    const QString empresa = sessaoAtual::codigoFilial();
    const QStringList pedidos =
        TPedidocDaoImpl(m_.Conexao())
            .PedidosDoPeriodo(empresa, QStringLiteral("51"), data(DataIni, QDate(1900, 1, 1)),
                              data(DataFim, QDate(2999, 12, 31)), CodVendedor.trimmed());
    if (pedidos.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Não há dados para este relatório."));
        return;
    }

    TGravacaoCabecalhoDigEmNf& cab = m_.GravacaoCab();
    const auto abrePedido = [&](const QString& Pedido) {
        const digEmNf::CodPedido codigo(Pedido);
        if (!cab.FMontaSqlPedidoC(empresa, QStringLiteral("51"), codigo))
            return false;
        cab.FMontaSqlPedidoI(empresa, QStringLiteral("51"), codigo, {}, {}, {});
        return true;
    };
    abrePedido(pedidos.first());
    m_.DefinirDigitacaoEmissaoNfBO(m_.VendaNF().FCriaDocumentoImpostos());
    const auto& abre = Registro<TAbreFormularioFatura>::atual();
    if (!abre)
        registroDetalhe::naoImplementada();
    IFormularioFatura& fatura = abre();
    const QString destino = TMotorDigEmNf::Dialogos().DestinoImpressao(QStringLiteral("PEDIDO51"));
    if (destino == QLatin1String("C"))
        return;

    TPrintFast motor;
    motor.Preview = destino == QLatin1String("V");
    TMotorImpressaoPrintFast adaptador(motor);
    if (!FConfiguraImpressaoSimples(adaptador, QStringLiteral("PEDIDO51"), m_.Conexao()) || !motor.IniciaImpressao())
        return;
    const int copias = digEmNf::CopiasImpressaoPedido(m_.Conexao()).value_or(1);
    auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    const QString tipoDocto = parafat ? parafat->GetTipodoctoped() : QString();

    auto& v = m_.Visao();
    for (const QString& pedido : pedidos) {
        if (!abrePedido(pedido))
            continue;
        const TPedidoc& p = *m_.PedidoC();
        v.DefinirTexto(QStringLiteral("CodCliente"), p.GetCodcliente());
        v.DefinirTexto(QStringLiteral("CodPedido"), p.GetCodpedido());
        v.DefinirTexto(QStringLiteral("CodPrazo"), p.GetCodprazo());
        IFormularioFatura::TPedidoImpressao impressao;
        impressao.NumOrdem = p.GetCodpedido();
        impressao.CodDocto = tipoDocto + QLatin1Char('/') + FStrZero(p.GetCodpedido(), 8);
        impressao.DescontoPerc = p.GetDescontoperc();
        impressao.DescontoVlr = p.GetDescontovlr();
        impressao.Frete = p.GetFrete();
        impressao.OutrasDespesas = p.GetOutrasdespesas();
        const int tipoFrete = p.GetTipofrete().trimmed().toInt();
        if (tipoFrete > 0)
            impressao.TipoFrete = tipoFrete - 1;
        impressao.NoCopias = copias;
        try {
            fatura.PImprimePedidoTabulado(impressao, motor, false);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O sistema não conseguiu gerar a impressão do pedido ")
                                        + p.GetCodpedido() + QStringLiteral(" pelo seguinte motivo: ") + MensagemDe(e)
                                        + QLatin1Char('.'));
            continue;
        }
        if (UmPedidoPorPagina)
            motor.NovaPagina();
    }
    motor.FinalizaImpressao();
    cab.PCamposLimpaCab();
}

void TImpressaoPedidosDigEmNf::PImprimePedidoPeloNfVarPed(const QString& CodPedido)
{
    auto& v = m_.Visao();
    v.Clicar(QStringLiteral("BtConsCab"));
    v.DefinirTexto(QStringLiteral("CodPedido"), CodPedido);
    m_.Cabecalho().CodPedidoExit2();
    v.Clicar(QStringLiteral("BtImp"));
}
