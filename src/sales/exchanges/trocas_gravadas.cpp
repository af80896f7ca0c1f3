#include "sales/exchanges/trocas_gravadas.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"
#include "params/vendas/paramtrocas.h"
#include "sales/exchanges/consultas_trocas_gravacao.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/grade_lancamento_trocas.h"
#include "sales/exchanges/impressao_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <QStringList>

namespace {

const QString kGravadasGrade = QStringLiteral("grdItensTroca");

QString gravadasCitado(const QString& Texto)
{
    return QLatin1Char('"') + Texto + QLatin1Char('"');
}

}  // namespace

TTrocasGravadas::TTrocasGravadas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TTrocasGravadas::~TTrocasGravadas() = default;

bool TTrocasGravadas::controleEntregaLigado() const
{
    TParametrosBO* parametros = TParametrosBO::getInstancia(c_.FConexao());
    const auto parafat = parametros->RetornaParafat();
    const auto paramentrega = parametros->RetornaParamentrega();
    return parafat && parafat->GetUtilizacontroleentrega() == QLatin1String("S") && paramentrega
           && paramentrega->GetIncluiitemdetroca() == QLatin1String("S");
}

void TTrocasGravadas::habilitaConsulta()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const TParamtrocas* param = c_.FParamTrocas();
    v.Habilitar(QStringLiteral("btnListar"), param && param->GetPermiteReimpressao());
    v.Habilitar(kGravadasGrade, true);
    v.DefinirGradeEditavel(kGravadasGrade, false);
    v.Habilitar(QStringLiteral("btnAlterar"), c_.FNivel != QLatin1String("1"));
    v.Habilitar(QStringLiteral("btnExcluir"), c_.FNivel == QLatin1String("3"));
}

std::unique_ptr<TTroca_cab> TTrocasGravadas::FLocalizaTroca(const QString& Numero)
{
    const QString texto = Numero.trimmed();
    TTrocaBO* bo = TTrocaBO::get();
    if (auto troca = bo->ConsultaTroca(texto))
        return troca;
    const QString sequencia = FStrZero(texto, 8).right(8);
    for (int ano = relogio::hoje().year(); ano >= 2000; --ano)
        if (auto troca = bo->ConsultaTroca(QString::number(ano).right(2) + sequencia))
            return troca;
    return nullptr;
}

void TTrocasGravadas::PExecutaOperacao()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    if (c_.FOperacao == modoTroca::Pesquisa) {
        const auto& consulta = Registro<TTelaConsultaTrocas>::atual();
        if (!consulta)
            registroDetalhe::naoImplementada();
        std::unique_ptr<TTroca_cab> troca = consulta();
        if (!troca) {
            m_.Modos().PEstadoInicial();
            return;
        }
        if (controleEntregaLigado())
            TControleEntregasController::CarregaEntregasTroca(troca.get(), true);
        c_.DefinirTroca(std::move(troca));
        m_.Grade().PMostraTroca(*c_.FTroca());
        c_.FOperacao = modoTroca::Consulta;
        v.DefinirStatus(0, QStringLiteral("Consulta"));
        habilitaConsulta();
        c_.FTrocaCarregada = true;
        if (c_.FTroca()->GetPossuiControleEntrega())
            v.Habilitar(QStringLiteral("btnEntrega"), true);
        return;
    }

    if (!c_.FTrocaCarregada) {
        for (const char* nome : {"edtIdTroca", "lblNumero", "vClienteCredito", "lblCliente",
                                 "vClienteCredito.edCodCliente", "lblData", "btnConsClientes"})
            v.Habilitar(QLatin1String(nome), true);
        if (c_.FTroca() && c_.FTroca()->GetPossuiControleEntrega())
            v.Habilitar(QStringLiteral("btnEntrega"), true);
        v.Focar(QStringLiteral("edtIdTroca"));
        return;
    }

    if (!FTrocaDaFilial()) {
        m_.Modos().PEstadoInicial();
        return;
    }
    if (c_.FOperacao == modoTroca::Impressao) {
        m_.Impressao().PReimprimeTroca();
    } else if (c_.FOperacao == modoTroca::Consulta) {
        habilitaConsulta();
    } else if (c_.FOperacao == modoTroca::Exclusao || c_.FOperacao == modoTroca::Alteracao) {
        if (!FPermiteAlterarExcluir()) {
            m_.Modos().PEstadoInicial();
            return;
        }
        if (operaCarregada() && c_.FOperacao == modoTroca::Alteracao) {
            v.Mostrar(QStringLiteral("lblInfoAlteracao"), true);
            v.Focar(QStringLiteral("vClienteCredito.edCodCliente"));
        }
    }
}

bool TTrocasGravadas::FCarregaTroca()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const QString texto = v.Texto(QStringLiteral("edtIdTroca")).trimmed();
    if (!v.Habilitado(QStringLiteral("edtIdTroca")) || texto.isEmpty())
        return true;
    std::unique_ptr<TTroca_cab> troca = FLocalizaTroca(texto);
    if (!troca) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Troca não cadastrada"));
        v.Focar(QStringLiteral("edtIdTroca"));
        return false;
    }
    if (controleEntregaLigado())
        TControleEntregasController::CarregaEntregasTroca(troca.get(), true);
    c_.DefinirTroca(std::move(troca));
    if (!FTrocaDaFilial()) {
        m_.Modos().PEstadoInicial();
        return false;
    }
    const bool alteraExclui = c_.FOperacao == modoTroca::Exclusao || c_.FOperacao == modoTroca::Alteracao;
    m_.Modos().PHabilitaCampos(false);
    c_.FTrocaCarregada = true;
    v.DefinirTexto(QStringLiteral("edtIdTroca"), c_.FTroca()->GetIdtroca());
    if (alteraExclui && !FPermiteAlterarExcluir()) {
        m_.Modos().PEstadoInicial();
        return false;
    }
    m_.Grade().PMostraTroca(*c_.FTroca());
    v.Habilitar(kGravadasGrade, true);
    v.DefinirGradeEditavel(kGravadasGrade, false);
    v.Habilitar(QStringLiteral("btnCancelar"), true);
    if (c_.FTroca()->GetPossuiControleEntrega() && c_.FOperacao != modoTroca::Inclusao)
        v.Habilitar(QStringLiteral("btnEntrega"), true);
    if (c_.FOperacao == modoTroca::Impressao) {
        m_.Impressao().PReimprimeTroca();
        return true;
    }
    if (c_.FOperacao == modoTroca::Consulta) {
        habilitaConsulta();
        return true;
    }
    if (!alteraExclui)
        return true;
    return operaCarregada();
}

bool TTrocasGravadas::operaCarregada()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const bool alteracao = c_.FOperacao == modoTroca::Alteracao;
    if (!(alteracao ? FPermiteAlterarEntrega() : FPermiteExcluirEntrega())) {
        m_.Modos().PEstadoInicial();
        return false;
    }
    if (!alteracao) {
        if (FExcluiTroca(c_.FTroca()))
            m_.Modos().PEstadoInicial();
        else
            habilitaConsulta();
        return true;
    }
    m_.Modos().PHabilitaCampos(true);
    m_.Modos().PHabilitaBotoes(false);
    v.Habilitar(QStringLiteral("edtIdTroca"), false);
    v.Habilitar(QStringLiteral("vClienteCredito"), false);
    v.Habilitar(kGravadasGrade, true);
    v.DefinirGradeEditavel(kGravadasGrade, true);
    v.Habilitar(QStringLiteral("btnOk"), true);
    if (c_.FTroca()->GetPossuiControleEntrega())
        v.Habilitar(QStringLiteral("btnEntrega"), true);
    v.Focar(QStringLiteral("vProduto.edCodProd"));
    return true;
}

bool TTrocasGravadas::FTrocaDaFilial()
{
    const TTroca_cab* troca = c_.FTroca();
    if (!troca || troca->GetCodempresa() == sessaoAtual::codigoFilial())
        return true;
    if (c_.FOperacao == modoTroca::Alteracao) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é possível alterar trocas de outras filiais."));
        return false;
    }
    if (c_.FOperacao == modoTroca::Exclusao) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é possível excluir trocas de outras filiais."));
        return false;
    }
    return true;
}

bool TTrocasGravadas::FPermiteAlterarExcluir()
{
    const QString base = QStringLiteral("Operação de ") + c_.Visao().Status(0).toLower()
                         + QStringLiteral(" não pode ser executada.\r");
    const TTroca_cab* troca = c_.FTroca();
    try {
        TTrocaBO* bo = TTrocaBO::get();
        TParametrosBO* parametros = TParametrosBO::getInstancia(c_.FConexao());
        const auto paranf = parametros->RetornaParanf();
        if (troca && paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1
            && TConsultasTrocasGravacao(c_.FConexao()).NotaVariosPedidosDaTroca(troca->GetIdtroca())) {
            TMessageUtil::MostrarAlerta(base + QStringLiteral("Já foi emitida uma NF de Vários Pedidos relacionando o "
                                                              "pedido original dessa troca."));
            return false;
        }
        int motivo = 0;
        if (bo->TrocaPodeSerAlterada(motivo, troca)) {
            const auto parafat = parametros->RetornaParafat();
            if (!parafat || parafat->GetControleserie() != QLatin1String("S"))
                return true;
            QString mensagem;
            for (const TTroca_item* item : troca->GetItens()->Itens()) {
                if (!item->GetSeries())
                    continue;
                for (const TTroca_item_complemento_serie* serie : item->GetSeries()->Itens()) {
                    if (bo->SerieVendidaAposTroca(item->GetCodprod(), serie->GetCodserie(), troca->GetIdtroca())) {
                        mensagem += QStringLiteral("A serie ") + gravadasCitado(serie->GetCodserie())
                                    + QStringLiteral(" do produto ") + gravadasCitado(item->GetCodprod())
                                    + QStringLiteral(" já foi utilizada numa venda.\r") + base;
                        break;
                    }
                }
            }
            if (mensagem.isEmpty())
                return true;
            TMessageUtil::MostrarAlerta(mensagem);
            return false;
        }
        QString mensagem = base;
        if (motivo == 1) {
            int quantidade = 0;
            QString lista;
            bo->RetornaMovimentosCredito(quantidade, troca->GetIdtroca(), lista);
            if (lista.isEmpty())
                mensagem += QStringLiteral("Já existe movimentação do crédito que foi gerado nessa troca.");
            else if (quantidade == 1)
                mensagem += QStringLiteral("Existe movimentação de crédito no documento ") + lista
                            + QStringLiteral(" para essa troca.");
            else
                mensagem += QStringLiteral("Existem as seguintes movimentações de crédito para essa troca:\r") + lista
                            + QLatin1Char('.');
        } else if (!troca) {
            mensagem += QStringLiteral("Já foi emitido um documento de devolução com um ou mais itens dessa troca.");
        } else {
            QStringList pares;
            if (troca->GetItens())
                for (const TTroca_item* item : troca->GetItens()->Itens()) {
                    if (item->GetCodpedido().trimmed().isEmpty())
                        continue;
                    const QString par = gravadasCitado(item->GetTipodocto() + QLatin1Char('-') + item->GetCodpedido());
                    if (!pares.contains(par))
                        pares << par;
                }
            if (pares.size() == 1)
                mensagem += QStringLiteral("Foi emitido o documento ") + pares.first()
                            + QStringLiteral(" para essa troca.");
            else if (pares.size() > 1)
                mensagem += QStringLiteral("Foram emitidos os seguintes documentos para essa troca: \r")
                            + pares.join(QStringLiteral(", ")) + QLatin1Char('.');
        }
        TMessageUtil::MostrarAlerta(mensagem);
        return false;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocasGravadas::FPermiteAlterarEntrega()
{
    if (controleEntregaLigado() && c_.FTroca() && c_.FTroca()->GetPossuiControleEntrega()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Existe controle de entrega para o(s) pedido(s) informado(s) na troca.\rO sistema está configurado para "
            "controlar a inclusão de itens de troca para o controle de entregas.\rNão é permitido alterar uma troca "
            "com controle de entrega redistribuído.\rRefaça sua operação."));
        return false;
    }
    return true;
}

bool TTrocasGravadas::FPermiteExcluirEntrega()
{
    const TTroca_cab* troca = c_.FTroca();
    if (controleEntregaLigado() && troca
        && TControleEntregasController::ExisteItemTrocaDevolvido(troca->GetCodempresa(), troca->GetIdtroca())) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Existe controle de entrega com item devolvido para o(s) pedido(s) informado(s) na troca.\rNão é "
            "permitido excluir uma troca com controle de entrega redistribuído devolvido.\rDesfaça a devolução "
            "através da expedição interna ou refaça sua operação."));
        return false;
    }
    return true;
}

bool TTrocasGravadas::FExcluiTroca(TTroca_cab* Troca)
{
    c_.FGeraCredito = false;
    if (!Troca)
        return false;
    QString pergunta;
    if (Troca->GetBaixouEstNaTroca() == 1)
        pergunta = QStringLiteral("Essa exclusão pode ocasionar diferenças no \restoque dos produtos trocados!\r\r");
    pergunta += QStringLiteral("Confirma exclusão da troca ") + gravadasCitado(Troca->GetIdtroca())
                + QLatin1Char('?');
    if (!TMessageUtil::Perguntar(pergunta))
        return false;
    TTrocaBO* bo = TTrocaBO::get();
    c_.FGeraCredito = bo->ExisteCreditoTroca(Troca);
    const TParamtrocas* param = c_.FParamTrocas();
    if (c_.FGeraCredito && param && param->GetGeracreditofinaltroca() == 2
        && !ILiberacaoGerente::SolicitaRegistrada(true).Liberado)
        return false;

    TConexao* conexao = TConexao::get();
    conexao->IniciarTransacao();
    try {
        TControleEntregasController::EstornaItensTroca(Troca->GetCodempresa(), Troca->GetIdtroca(), true);
        if (!bo->ExcluiTroca(Troca, c_.FGeraCredito)) {
            conexao->CancelarTransacao();
            return false;
        }
        conexao->ConfirmarTransacao();
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao();
        } catch (...) {
        }
        throw Exception(QStringLiteral("Houve um problema ao excluir a movimentação de troca.\r") + MensagemDe(e)
                        + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Troca ") + gravadasCitado(Troca->GetIdtroca())
                                    + QStringLiteral(" excluída com sucesso."));
    return true;
}
