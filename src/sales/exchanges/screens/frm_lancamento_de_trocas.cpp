#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/screens/fre_vendedor.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

TFrmLancamentoDeTrocas* lancamentoTrocasAberta = nullptr;

}  // namespace

TFrmLancamentoDeTrocas::TFrmLancamentoDeTrocas(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoLancamentoTrocas>(controles_, *this)
{
    lancamentoTrocasAberta = this;
    setObjectName(u"FrmLancamentoDeTrocas"_s);
    setWindowTitle(u"Lançamento de Itens de Troca"_s);
    montarTela();
    motor_ = std::make_unique<TMotorLancamentoTrocas>(*this, ConexaoPrincipal());
}

TFrmLancamentoDeTrocas::~TFrmLancamentoDeTrocas()
{
    if (lancamentoTrocasAberta == this)
        lancamentoTrocasAberta = nullptr;
}

TFrmLancamentoDeTrocas* TFrmLancamentoDeTrocas::Instancia() { return lancamentoTrocasAberta; }

void TFrmLancamentoDeTrocas::Registrar()
{
    Registro<TTelaLancamentoTrocas>::registrar([] {
        TFrmLancamentoDeTrocas* tela = lancamentoTrocasAberta;
        if (!tela) {
            tela = new TFrmLancamentoDeTrocas;
            if (QMdiArea* area = AreaPrincipal()) {
                QMdiSubWindow* janela = area->addSubWindow(tela);
                janela->setAttribute(Qt::WA_DeleteOnClose);
            }
        }
        if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
            janela->showNormal();
            janela->mdiArea()->setActiveSubWindow(janela);
        } else {
            tela->show();
        }
    });
}

void TFrmLancamentoDeTrocas::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 4, 4, 4);
    tbsDocumentos_ = new QTabWidget(this);
    tbsDocumentos_->setObjectName(u"tbsDocumentos"_s);
    auto* comOrigem = new QWidget(tbsDocumentos_);
    comOrigem->setObjectName(u"ComDoctoOrigem"_s);
    auto* semOrigem = new QWidget(tbsDocumentos_);
    semOrigem->setObjectName(u"SemDoctoOrigem"_s);
    tbsDocumentos_->addTab(comOrigem, u"Com Documen&to de Origem"_s);
    tbsDocumentos_->addTab(semOrigem, u"Se&m Documento de Origem"_s);
    controles_.Registrar(tbsDocumentos_);
    controles_.Registrar(comOrigem);
    controles_.Registrar(semOrigem);
    montarAbaComOrigem(comOrigem);
    montarAbaSemOrigem(semOrigem);
    geral->addWidget(tbsDocumentos_, 1);
    barraStatus_ = new QStatusBar(this);
    barraStatus_->setObjectName(u"barraStatus"_s);
    geral->addWidget(barraStatus_);
}

void TFrmLancamentoDeTrocas::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// --- IVisaoLancamentoTrocas

void TFrmLancamentoDeTrocas::DefinirStatus(int Painel, const QString& Texto)
{
    (void)Painel;
    barraStatus_->showMessage(Texto);
}

QString TFrmLancamentoDeTrocas::Status(int Painel) const
{
    (void)Painel;
    return barraStatus_->currentMessage();
}

QString TFrmLancamentoDeTrocas::AbaAtiva() const
{
    QWidget* pagina = tbsDocumentos_->currentWidget();
    return pagina ? pagina->objectName() : QString();
}

void TFrmLancamentoDeTrocas::AtivarAba(const QString& Aba) { controles_.MostrarPagina(u"tbsDocumentos"_s, Aba); }

bool TFrmLancamentoDeTrocas::ValidaFrame(const QString& Frame)
{
    if (Frame == u"vClienteCredito"_s && vClienteCredito)
        return vClienteCredito->Valida();
    if (Frame == u"vClienteCompra"_s && vClienteCompra)
        return vClienteCompra->Valida();
    if (Frame == u"vProduto"_s && vProduto)
        return vProduto->Valida(false);
    if (Frame == u"vProdutoSemOrig"_s && vProdutoSemOrig)
        return vProdutoSemOrig->Valida(false);
    if (Frame == u"vVendedor"_s && vVendedor)
        return vVendedor->Valida();
    throw Exception(u"Quadro desconhecido: "_s + Frame);
}

void TFrmLancamentoDeTrocas::DefinirGradeEditavel(const QString& Grade, bool Sim)
{
    if (auto* grade = qobject_cast<QAbstractItemView*>(controles_.Controle(Grade)))
        grade->setEditTriggers(Sim ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

void TFrmLancamentoDeTrocas::DefinirMenuGrade(const QString& Grade, bool Ativo)
{
    if (QWidget* grade = controles_.Controle(Grade))
        grade->setContextMenuPolicy(Ativo ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void TFrmLancamentoDeTrocas::ProximoControle(bool Avancar) { FocaProximo(Avancar); }

void TFrmLancamentoDeTrocas::RestaurarOpcoesTela() {}

void TFrmLancamentoDeTrocas::Fechar() { TFrmChildBasico::Fechar(); }

// --- keys, showing and closing

bool TFrmLancamentoDeTrocas::FormKeyDown(QKeyEvent* Evento) { return TFrmChildBasico::FormKeyDown(Evento); }

void TFrmLancamentoDeTrocas::keyReleaseEvent(QKeyEvent* Evento) { TFrmChildBasico::keyReleaseEvent(Evento); }

void TFrmLancamentoDeTrocas::showEvent(QShowEvent* Evento) { TFrmChildBasico::showEvent(Evento); }

void TFrmLancamentoDeTrocas::closeEvent(QCloseEvent* Evento) { TFrmChildBasico::closeEvent(Evento); }
