#include "registers/taxes/screens/frm_perfil_imposto_config.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_child_basico.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "registers/taxes/regras_perfil_imposto_config.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace regras = regrasPerfilImpostoConfig;

TfrmPerfilImpostoConfig::TfrmPerfilImpostoConfig(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"frmPerfilImpostoConfig"_s);
    setWindowTitle(u"Configuração do Perfil de Imposto"_s);
    auto* geral = new QVBoxLayout(this);

    grbHabilitar = new QGroupBox(u" Habilitar tributações do perfil de imposto por "_s, this);
    grbHabilitar->setObjectName(u"grbHabilitar"_s);
    auto* habilitar = new QHBoxLayout(grbHabilitar);
    chkClassificacaoFiscal = new QCheckBox(u"Classificação Fiscal"_s, grbHabilitar);
    chkClassificacaoFiscal->setObjectName(u"chkClassificacaoFiscal"_s);
    chkSegmentoMercado = new QCheckBox(u"Segmento de Mercado"_s, grbHabilitar);
    chkSegmentoMercado->setObjectName(u"chkSegmentoMercado"_s);
    btnInformativo = new QPushButton(u"?"_s, grbHabilitar);
    btnInformativo->setObjectName(u"btnInformativo"_s);
    btnInformativo->setMaximumWidth(30);
    habilitar->addWidget(chkClassificacaoFiscal);
    habilitar->addWidget(chkSegmentoMercado);
    habilitar->addStretch(1);
    habilitar->addWidget(btnInformativo);
    geral->addWidget(grbHabilitar);

    grbOrdemPrioridade = new QGroupBox(u" Ordem de prioridade a qual o perfil de imposto deve considerar "_s, this);
    grbOrdemPrioridade->setObjectName(u"grbOrdemPrioridade"_s);
    auto* prioridade = new QHBoxLayout(grbOrdemPrioridade);
    lstOrdemPrioridade = new QListWidget(grbOrdemPrioridade);
    lstOrdemPrioridade->setObjectName(u"lstOrdemPrioridade"_s);
    lstOrdemPrioridade->setMaximumHeight(60);
    btnOrdemPrioridade = new QWidget(grbOrdemPrioridade);
    btnOrdemPrioridade->setObjectName(u"btnOrdemPrioridade"_s);
    auto* setas = new QVBoxLayout(btnOrdemPrioridade);
    setas->setContentsMargins(0, 0, 0, 0);
    btnOrdemPrioridadeUp = new QToolButton(btnOrdemPrioridade);
    btnOrdemPrioridadeUp->setObjectName(u"btnOrdemPrioridadeUp"_s);
    btnOrdemPrioridadeUp->setArrowType(Qt::UpArrow);
    btnOrdemPrioridadeDown = new QToolButton(btnOrdemPrioridade);
    btnOrdemPrioridadeDown->setObjectName(u"btnOrdemPrioridadeDown"_s);
    btnOrdemPrioridadeDown->setArrowType(Qt::DownArrow);
    setas->addWidget(btnOrdemPrioridadeUp);
    setas->addWidget(btnOrdemPrioridadeDown);
    prioridade->addWidget(lstOrdemPrioridade, 1);
    prioridade->addWidget(btnOrdemPrioridade);
    geral->addWidget(grbOrdemPrioridade);

    grbConfiguracoes = new QGroupBox(u" Configurações  "_s, this);
    grbConfiguracoes->setObjectName(u"grbConfiguracoes"_s);
    auto* configuracoes = new QHBoxLayout(grbConfiguracoes);
    chkConsiderarCSOSNPerfilImposto = new QCheckBox(u"Considerar o CSOSN do Perfil de Imposto"_s, grbConfiguracoes);
    chkConsiderarCSOSNPerfilImposto->setObjectName(u"chkConsiderarCSOSNPerfilImposto"_s);
    btnInfoCSOSN = new QPushButton(u"?"_s, grbConfiguracoes);
    btnInfoCSOSN->setObjectName(u"btnInfoCSOSN"_s);
    btnInfoCSOSN->setMaximumWidth(30);
    configuracoes->addWidget(chkConsiderarCSOSNPerfilImposto);
    configuracoes->addStretch(1);
    configuracoes->addWidget(btnInfoCSOSN);
    geral->addWidget(grbConfiguracoes);

    auto* botoes = new QHBoxLayout;
    btnOK = new QPushButton(u"&Ok"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    botoes->addWidget(btnSair);
    geral->addLayout(botoes);
    for (QPushButton* b : {btnInformativo, btnInfoCSOSN, btnOK, btnSair})
        b->setAutoDefault(false);
    resize(520, 300);

    const auto protegido = [this](auto Acao) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(btnOK, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoConfig::btnOKClick));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnInformativo, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoConfig::btnInformativoClick));
    connect(btnInfoCSOSN, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoConfig::btnInfoCSOSNClick));
    connect(chkClassificacaoFiscal, &QCheckBox::clicked, this,
            protegido(&TfrmPerfilImpostoConfig::chkClassificacaoFiscalClick));
    connect(chkSegmentoMercado, &QCheckBox::clicked, this, protegido(&TfrmPerfilImpostoConfig::chkSegmentoMercadoClick));
    connect(btnOrdemPrioridadeUp, &QToolButton::clicked, this,
            protegido(&TfrmPerfilImpostoConfig::btnOrdemPrioridadeUpClick));
    connect(btnOrdemPrioridadeDown, &QToolButton::clicked, this,
            protegido(&TfrmPerfilImpostoConfig::btnOrdemPrioridadeDownClick));

    lstOrdemPrioridade->clear();
    grbOrdemPrioridade->setEnabled(false);
    PCarregaConfiguracao();
}

TfrmPerfilImpostoConfig::~TfrmPerfilImpostoConfig() = default;

bool TfrmPerfilImpostoConfig::Executar(QWidget* Pai)
{
    TfrmPerfilImpostoConfig dialogo(Pai);
    dialogo.setAttribute(Qt::WA_DeleteOnClose, false);
    dialogoModal::executar(dialogo);
    return dialogo.Gravado();
}

void TfrmPerfilImpostoConfig::PCarregaConfiguracao()
{
    regras::TConfiguracaoCarregada carregada = regras::Carrega();
    config_ = std::move(carregada.Config);
    chkClassificacaoFiscal->setChecked(config_->GetUsaclassificacaofiscal());
    chkSegmentoMercado->setChecked(config_->GetUsasegmento());
    chkConsiderarCSOSNPerfilImposto->setChecked(config_->GetConsiderarCSOSNPerfil());
    mostraOrdem(carregada.Ordem);
    grbOrdemPrioridade->setEnabled(carregada.PrioridadeHabilitada);
}

QStringList TfrmPerfilImpostoConfig::ordem() const
{
    QStringList o;
    for (int i = 0; i < lstOrdemPrioridade->count(); ++i)
        o << lstOrdemPrioridade->item(i)->text();
    return o;
}

void TfrmPerfilImpostoConfig::mostraOrdem(const QStringList& Ordem, int Selecionada)
{
    lstOrdemPrioridade->clear();
    lstOrdemPrioridade->addItems(Ordem);
    if (Selecionada >= 0)
        lstOrdemPrioridade->setCurrentRow(Selecionada);
}

void TfrmPerfilImpostoConfig::preencheOrdemPrioridade()
{
    QStringList o = ordem();
    regras::PreencheOrdemPrioridade(o, chkClassificacaoFiscal->isChecked(), chkSegmentoMercado->isChecked());
    mostraOrdem(o);
}

void TfrmPerfilImpostoConfig::desmarcando(QCheckBox* Caixa, bool Classificacao)
{
    if (!Caixa->isChecked()) {
        const auto perfis = regras::PerfisQueUsam(Classificacao);
        const QString aviso = regras::AvisoDesmarcar(Classificacao, perfis.get());
        if (!aviso.isEmpty()) {
            TMessageUtil::MostrarAlerta(aviso);
            Caixa->setChecked(true);
            return;
        }
    }
    preencheOrdemPrioridade();
}

void TfrmPerfilImpostoConfig::chkClassificacaoFiscalClick()
{
    desmarcando(chkClassificacaoFiscal, true);
}

void TfrmPerfilImpostoConfig::chkSegmentoMercadoClick()
{
    desmarcando(chkSegmentoMercado, false);
}

void TfrmPerfilImpostoConfig::btnOrdemPrioridadeDownClick()
{
    const int i = lstOrdemPrioridade->currentRow();
    if (i < 0 || i >= lstOrdemPrioridade->count() - 1)
        return;
    QStringList o = ordem();
    o.swapItemsAt(i, i + 1);
    mostraOrdem(o, i + 1);
}

void TfrmPerfilImpostoConfig::btnOrdemPrioridadeUpClick()
{
    const int i = lstOrdemPrioridade->currentRow();
    if (i <= 0)
        return;
    QStringList o = ordem();
    o.swapItemsAt(i, i - 1);
    mostraOrdem(o, i - 1);
}

void TfrmPerfilImpostoConfig::PGravaConfiguracao()
{
    regras::Grava(*config_, chkClassificacaoFiscal->isChecked(), chkSegmentoMercado->isChecked(),
                  chkConsiderarCSOSNPerfilImposto->isChecked(), ordem());
    gravado_ = true;
}

void TfrmPerfilImpostoConfig::btnOKClick()
{
    PGravaConfiguracao();
    accept();
}

void TfrmPerfilImpostoConfig::btnInfoCSOSNClick()
{
    TMessageUtil::MostrarInformacao(u"Ao marcar essa opção, o sistema passará a considerar nas emissões de \r"
                                    u"NF-e/NFC-e o CSOSN do Perfil de Imposto ao invés do CSOSN do \r"
                                    u"cadastro de produto."_s);
}

void TfrmPerfilImpostoConfig::btnInformativoClick()
{
    const QStringList linhas = {
        u"A opção \"Classificação Fiscal\" permitirá que um determinado perfil de imposto seja definido para"_s,
        u"uma ou várias classificações fiscais específicas. Desta forma, a tributação a ser considerada no"_s,
        u"momento da emissão da NF-e será correspondente a classificação associada ao(s) produto(s) em que"_s,
        u"a NF-e está sendo emitida. "_s,
        u" "_s,
        u"Já a opção \"Segmento de Mercado\" segue a mesma regra citada para a \"Classificação Fiscal\", porém"_s,
        u"ao invés de uma tributação estar associada a uma ou várias classificações fiscais, esta "_s,
        u"tributação será vinculada a um ou vários segmentos de mercado, que quando utilizado na emissão "_s,
        u"da NF-e, o sistema considerará o segmento de mercado do cliente para preencher os dados "_s,
        u"tributários do produto. "_s,
        u" "_s,
        u"Através destas opções será permitido cadastrar várias tributações distintas para um mesmo perfil"_s,
        u"de imposto, podendo realizar a combinação entre as opções ou tributações especificas para cada "_s,
        u"tipo, ou seja, uma tributação apenas para o segmento ou apenas para uma determinada "_s,
        u"classificação fiscal. Entretanto, considerando que exista um cadastro de perfil de imposto com "_s,
        u"as tributações vinculadas apenas para o \"Segmento A\" e outra tributação no mesmo perfil de "_s,
        u"imposto, porém vinculadas apenas a \"Classificação Fiscal 123\" e na emissão da NF-e o cliente "_s,
        u"selecionado pertence ao segmento de mercado \"Segmento A\" e o produto selecionado está vinculado "_s,
        u"a \"Classificação Fiscal 123\", o sistema buscará as tributações do perfil de imposto de acordo "_s,
        u"com a opção \"Ordem de prioridade a qual o perfil de imposto deve considerar\". "_s,
        u" "_s,
        u"Caso o produto não pertença a nenhuma classificação fiscal ou o cliente não perteça ao segmento "_s,
        u"de mercado vinculado ao perfil de imposto, será considerado as tributações \"PADRÃO\" do perfil "_s,
        u"de imposto."_s,
    };
    TMessageUtil::MostrarInformacao(linhas.join(u'\r'));
}

bool TfrmPerfilImpostoConfig::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    reject();
    return true;
}

void TfrmPerfilImpostoConfig::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The first time, in the middle of the main window's client area below its tool bar.
    if (!posicionado_) {
        posicionado_ = true;
        if (QMdiArea* area = TFrmChildBasico::AreaPrincipal())
            if (auto* principal = qobject_cast<QMainWindow*>(area->window()))
                move(principal->mapToGlobal(TFrmChildBasico::PosicaoNaJanela(*principal, size())));
    }
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmPerfilImpostoConfig::done(int Resultado)
{
    // The shared parameters read the settings afresh from now on; the
    // instance itself stays, for the models other screens hold.
    TParametrosBO::getInstancia()->RecarregaPerfilImpostoConfig();
    TFrmBasico::done(Resultado);
}
