#include "registers/ecommerce/screens/frm_dados_adic_ecom.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/screens/frm_html_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFrmDadosAdicCelula = 100;

}  // namespace

TfrmDadosAdicEcom::TfrmDadosAdicEcom(QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoDadosAdicionaisEcom>(controles_, *this)
{
    setObjectName(u"frmDadosAdicEcom"_s);
    setWindowTitle(u"Dados Adicionais E-Commerce"_s);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    montarTela();
    motor_ = std::make_unique<TDadosAdicionaisEcomTela>(*this, ConexaoPrincipal());

    const auto botao = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    botao(u"btnBtOk"_s, [this] { motor_->btnBtOkClick(); });
    botao(u"btnCancelar"_s, [this] { motor_->btnCancelarClick(); });
    botao(u"btnAdicionar"_s, [this] { motor_->btnAdicionarClick(); });
    botao(u"btnRemover"_s, [this] { motor_->PRemoveImagem(); });
    botao(u"btnProcurar"_s, [this] { motor_->btnProcurarClick(); });
    for (int nivel : {1, 2})
        connect(static_cast<QComboBox*>(controles_.Controle(u"lkpAtributo"_s + QString::number(nivel))),
                &QComboBox::activated, this, [this, nivel] { motor_->lkpAtributoChange(nivel); });
    protegido([this] { motor_->FormCreate(); });
}

TfrmDadosAdicEcom::~TfrmDadosAdicEcom() = default;

bool TfrmDadosAdicEcom::Abrir(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                              std::unique_ptr<TDadosadicecom>* Novo)
{
    TfrmDadosAdicEcom tela;
    tela.status_->showMessage(Abertura.Status);
    bool pronta = true;
    tela.protegido([&] {
        pronta = false;
        tela.motor_->Preparar(Abertura, Dados);
        pronta = true;
    });
    if (!pronta)
        return false;
    dialogoModal::executar(tela);
    const bool confirmado = tela.motor_->Confirmado();
    if (confirmado && Novo && !Dados)
        *Novo = tela.motor_->ExtrairNovo();
    return confirmado;
}

void TfrmDadosAdicEcom::montarTela()
{
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
        return W;
    };
    const auto rotulo = [&](const QString& Nome, const QString& Texto, QWidget* Dono) {
        auto* l = new QLabel(Texto, Dono);
        if (!Nome.isEmpty())
            registra(l, Nome);
        return l;
    };
    const auto caixa = [&](const QString& Nome, QWidget* Dono, int Maximo = 0) {
        auto* e = new QLineEdit(Dono);
        if (Maximo > 0)
            e->setMaxLength(Maximo);
        registra(e, Nome);
        return e;
    };
    const auto numero = [&](const QString& Nome, QWidget* Dono) {
        QLineEdit* e = caixa(Nome, Dono);
        // Two decimals and no minus sign.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.]*(,[0-9]{0,2})?"_s), e));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        return e;
    };
    const auto botao = [&](const QString& Nome, const QString& Legenda, QWidget* Dono) {
        auto* b = new QPushButton(Legenda, Dono);
        b->setAutoDefault(false);
        registra(b, Nome);
        return b;
    };

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 0);

    // Header: the product of the register, the store switch, OK and Cancel.
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(u"Produto:"_s, this));
    QLineEdit* cod = caixa(u"edtCodProd"_s, this);
    cod->setReadOnly(true);
    cod->setFocusPolicy(Qt::NoFocus);
    cod->setMaximumWidth(90);
    cabecalho->addWidget(cod);
    QLineEdit* desc = caixa(u"edtDescricao"_s, this);
    desc->setReadOnly(true);
    desc->setFocusPolicy(Qt::NoFocus);
    cabecalho->addWidget(desc, 1);
    cabecalho->addWidget(registra(new QCheckBox(u"Mostrar na loja"_s, this), u"chkMostrarNaLoja"_s));
    cabecalho->addWidget(botao(u"btnBtOk"_s, u"Ok"_s, this));
    cabecalho->addWidget(botao(u"btnCancelar"_s, u"Cancelar"_s, this));
    geral->addLayout(cabecalho);

    auto* paginas = new QTabWidget(this);
    registra(paginas, u"pgcDados"_s);
    geral->addWidget(paginas, 1);

    // --- "Dados Iniciais"
    auto* iniciais = new QWidget(paginas);
    registra(iniciais, u"tabDadosIniciais"_s);
    paginas->addTab(iniciais, u"Dados Iniciais"_s);
    auto* li = new QVBoxLayout(iniciais);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(rotulo(u"lblNomeProd"_s, u"Nome do produto"_s, iniciais));
    linhaNome->addWidget(caixa(u"edtNomeProd"_s, iniciais, 100), 1);
    linhaNome->addWidget(rotulo(u"lblPreco"_s, u"Preço"_s, iniciais));
    linhaNome->addWidget(numero(u"edtPreco"_s, iniciais));
    linhaNome->addWidget(registra(new QCheckBox(u"Em oferta"_s, iniciais), u"chkEmOferta"_s));
    li->addLayout(linhaNome);

    auto* meio = new QHBoxLayout;
    auto* colCategorias = new QVBoxLayout;
    colCategorias->addWidget(rotulo(u"lblCategorias"_s, u"Categorias"_s, iniciais));
    arvore_ = new QTreeWidget(iniciais);
    arvore_->setHeaderHidden(true);
    arvore_->setMinimumWidth(260);
    registra(arvore_, u"tvCategorias"_s);
    arvore_->viewport()->installEventFilter(this);
    arvore_->installEventFilter(this);
    colCategorias->addWidget(arvore_, 1);
    meio->addLayout(colCategorias, 1);

    auto* fotos = new QGroupBox(iniciais);
    registra(fotos, u"gbFotos"_s);
    auto* lf = new QGridLayout(fotos);
    lf->addWidget(rotulo(u"lblUrlFoto"_s, u"Url foto"_s, fotos), 0, 0);
    lf->addWidget(caixa(u"edtUrlFoto"_s, fotos), 0, 1);
    auto* procurar = botao(u"btnProcurar"_s, u"..."_s, fotos);
    procurar->setMaximumWidth(30);
    lf->addWidget(procurar, 0, 2);
    lf->addWidget(rotulo(u"lblGaleria"_s, u"Galeria de fotos"_s, fotos), 1, 0, 1, 3);
    galeria_ = new QTableWidget(1, 1, fotos);
    galeria_->horizontalHeader()->hide();
    galeria_->verticalHeader()->hide();
    galeria_->horizontalHeader()->setDefaultSectionSize(kFrmDadosAdicCelula);
    galeria_->verticalHeader()->setDefaultSectionSize(kFrmDadosAdicCelula);
    galeria_->setIconSize(QSize(kFrmDadosAdicCelula, kFrmDadosAdicCelula));
    galeria_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    galeria_->setFixedHeight(kFrmDadosAdicCelula + 22);
    galeria_->installEventFilter(this);
    registra(galeria_, u"grdGaleria"_s);
    lf->addWidget(galeria_, 2, 0, 1, 3);
    auto* botoesFotos = new QHBoxLayout;
    botoesFotos->addStretch(1);
    botoesFotos->addWidget(botao(u"btnAdicionar"_s, u"&Adicionar"_s, fotos));
    botoesFotos->addWidget(botao(u"btnRemover"_s, u"&Remover"_s, fotos));
    lf->addLayout(botoesFotos, 3, 0, 1, 3);
    meio->addWidget(fotos, 2);
    li->addLayout(meio, 1);

    // The inner pages, without tabs: one per integration kind.
    auto* info = new QStackedWidget(iniciais);
    registra(info, u"pgcInfo"_s);
    li->addWidget(info);

    auto* prestashop = new QWidget(info);
    registra(prestashop, u"tabInfoPrestashop"_s);
    info->addWidget(prestashop);
    auto* lp = new QGridLayout(prestashop);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(u"Condição do produto"_s, prestashop), 0, 0);
    auto* condicao = new QComboBox(prestashop);
    condicao->addItems({u"Novo"_s, u"Usado"_s});
    registra(condicao, u"cbCondicao"_s);
    lp->addWidget(condicao, 0, 1);
    lp->addWidget(new QLabel(u"Código de barras EAN13"_s, prestashop), 0, 2);
    QLineEdit* ean = caixa(u"edtCodBarras"_s, prestashop, 13);
    ean->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), ean));
    lp->addWidget(ean, 0, 3);
    lp->addWidget(new QLabel(u"Altura(cm)"_s, prestashop), 1, 0);
    lp->addWidget(numero(u"edtAltura"_s, prestashop), 1, 1);
    lp->addWidget(new QLabel(u"Largura(cm)"_s, prestashop), 1, 2);
    lp->addWidget(numero(u"edtLargura"_s, prestashop), 1, 3);
    lp->addWidget(new QLabel(u"Profundidade(cm)"_s, prestashop), 1, 4);
    lp->addWidget(numero(u"edtProfundidade"_s, prestashop), 1, 5);
    lp->addWidget(new QLabel(u"Palavras-chave"_s, prestashop), 2, 0);
    lp->addWidget(caixa(u"edtPalavrasChave"_s, prestashop, 250), 2, 1, 1, 5);
    for (int nivel : {1, 2}) {
        const QString n = QString::number(nivel);
        lp->addWidget(rotulo(u"lblAtributo"_s + n, u"Atributo de grade"_s, prestashop), 2 + nivel, 0);
        QLineEdit* codigo = caixa(u"edtCodAtributo"_s + n, prestashop, 2);
        codigo->setMaximumWidth(50);
        lp->addWidget(codigo, 2 + nivel, 1);
        auto* lista = new QComboBox(prestashop);
        registra(lista, u"lkpAtributo"_s + n);
        lp->addWidget(lista, 2 + nivel, 2, 1, 4);
    }
    lp->addWidget(new QLabel(u"Meta-descrição"_s, prestashop), 5, 0);
    auto* meta = new QPlainTextEdit(prestashop);
    meta->setFixedHeight(48);
    meta->setTabChangesFocus(true);
    registra(meta, u"edtMetaDescricao"_s);
    lp->addWidget(meta, 5, 1, 1, 5);

    auto* promocao = new QWidget(info);
    registra(promocao, u"tabPrecoPromocao"_s);
    info->addWidget(promocao);
    auto* lpr = new QVBoxLayout(promocao);
    lpr->setContentsMargins(0, 0, 0, 0);
    auto* grupoPromocao = new QGroupBox(u"Preço Promocional"_s, promocao);
    auto* lg = new QHBoxLayout(grupoPromocao);
    lg->addWidget(new QLabel(u"Período"_s, grupoPromocao));
    for (const QString& nome : {u"edtDataInicio"_s, u"edtDataFim"_s}) {
        QLineEdit* data = caixa(nome, grupoPromocao);
        data->setInputMask(u"99/99/9999;_"_s);
        data->setMaximumWidth(100);
        lg->addWidget(data);
        if (nome == u"edtDataInicio")
            lg->addWidget(new QLabel(u"a"_s, grupoPromocao));
    }
    lg->addWidget(new QLabel(u"Preço"_s, grupoPromocao));
    lg->addWidget(numero(u"edtPrecoPromocao"_s, grupoPromocao));
    lg->addStretch(1);
    lpr->addWidget(grupoPromocao);
    lpr->addStretch(1);

    // --- "Descrição"
    auto* descricao = new QWidget(paginas);
    registra(descricao, u"tabDescricao"_s);
    paginas->addTab(descricao, u"Descrição"_s);
    auto* ld = new QVBoxLayout(descricao);
    auto* dica = new QLabel(u"[ Para sair tecle TAB]"_s, descricao);
    dica->setStyleSheet(u"color: red;"_s);
    ld->addWidget(dica);
    ld->addWidget(rotulo(u"lblDescricaoCompleta"_s, u"Descrição Completa"_s, descricao));
    ld->addWidget(registra(new TFHtmlEditor(descricao), u"htmlDescricaoCompleta"_s), 3);
    ld->addWidget(rotulo(u"lblBreveDescricao"_s, u"Breve Descrição"_s, descricao));
    ld->addWidget(registra(new TFHtmlEditor(descricao), u"htmlBreveDescricao"_s), 2);

    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);
    geral->addWidget(status_);
    resize(1000, 680);
}

void TfrmDadosAdicEcom::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

TFHtmlEditor* TfrmDadosAdicEcom::editor(const QString& Nome) const
{
    return static_cast<TFHtmlEditor*>(controles_.Controle(Nome));
}

void TfrmDadosAdicEcom::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (ativado_)
        return;
    ativado_ = true;
    protegido([this] { motor_->PConfiguraIntegracao(); });
    protegido([this] { motor_->FormActivate(); });
}

bool TfrmDadosAdicEcom::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    protegido([&] {
        const QString nome = controles_.NomeDe(foco, this);
        if (nome == u"edtCodAtributo1")
            aceito = motor_->edtCodAtributoExit(1);
        else if (nome == u"edtCodAtributo2")
            aceito = motor_->edtCodAtributoExit(2);
        else if (nome == u"edtCodBarras")
            aceito = motor_->edtCodBarrasExit();
        else if (nome == u"edtDataInicio")
            aceito = motor_->FValidaDataInicio();
        else if (nome == u"edtDataFim")
            aceito = motor_->FValidaDataFim();
    });
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfrmDadosAdicEcom::TeclaEsc(int& Tecla)
{
    if (ListaAberta())
        return true;
    Tecla = 0;
    controles_.Clicar(u"btnCancelar"_s);
    return true;
}

bool TfrmDadosAdicEcom::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The form sees every event of the application: its own controls may
    // not be there yet.
    if (!arvore_ || !galeria_)
        return TFrmBasico::eventFilter(Objeto, Evento);
    if (Objeto == arvore_->viewport() && Evento->type() == QEvent::MouseButtonRelease) {
        // A click on a node's tick box toggles it.
        const QPoint ponto = static_cast<QMouseEvent*>(Evento)->position().toPoint();
        if (QTreeWidgetItem* item = arvore_->itemAt(ponto)) {
            const QRect faixa = arvore_->visualItemRect(item);
            if (ponto.x() < faixa.left() + 20)
                protegido([&] { motor_->PAlternaMarca(item->data(0, Qt::UserRole).toInt()); });
        }
    } else if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (Objeto == arvore_ && tecla == Qt::Key_Space && arvore_->currentItem()) {
            protegido([this] { motor_->PAlternaMarca(arvore_->currentItem()->data(0, Qt::UserRole).toInt()); });
            return true;
        }
        if (Objeto == galeria_ && tecla == Qt::Key_Delete) {
            protegido([this] { motor_->PRemoveImagem(); });
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// --- IVisaoDadosAdicionaisEcom

void TfrmDadosAdicEcom::MostrarPagina(const QString& Paginas, const QString& Pagina)
{
    if (auto* pilha = qobject_cast<QStackedWidget*>(controles_.Controle(Paginas)))
        pilha->setCurrentWidget(controles_.Controle(Pagina));
    else
        controles_.MostrarPagina(Paginas, Pagina);
}

void TfrmDadosAdicEcom::MostrarCategorias(const QList<TNoCategoriaEcom>& Nos)
{
    arvore_->clear();
    itens_.clear();
    for (int i = 0; i < Nos.size(); ++i) {
        const TNoCategoriaEcom& no = Nos.at(i);
        auto* item = no.Pai >= 0 ? new QTreeWidgetItem(itens_.at(no.Pai)) : new QTreeWidgetItem(arvore_);
        item->setText(0, no.Descricao);
        item->setData(0, Qt::UserRole, i);
        // The tick is the engine's: shown, never toggled by the view itself.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, no.Marcado ? Qt::Checked : Qt::Unchecked);
        itens_.append(item);
    }
}

void TfrmDadosAdicEcom::MarcarCategoria(int No, bool Marcado)
{
    if (No >= 0 && No < itens_.size())
        itens_.at(No)->setCheckState(0, Marcado ? Qt::Checked : Qt::Unchecked);
}

void TfrmDadosAdicEcom::ExpandirPai(int No)
{
    if (No >= 0 && No < itens_.size() && itens_.at(No)->parent())
        itens_.at(No)->parent()->setExpanded(true);
}

void TfrmDadosAdicEcom::MostrarPrimeiraCategoria()
{
    if (!itens_.isEmpty())
        arvore_->scrollToItem(itens_.first());
}

void TfrmDadosAdicEcom::MostrarGaleria(const QList<TImagemEcom>& Imagens)
{
    galeria_->clear();
    galeria_->setColumnCount(std::max<int>(1, Imagens.size()));
    for (int i = 0; i < Imagens.size(); ++i) {
        auto* celula = new QTableWidgetItem(QString::number(i));
        celula->setIcon(QIcon(QPixmap::fromImage(Imagens.at(i).Imagem.scaled(
            kFrmDadosAdicCelula, kFrmDadosAdicCelula, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
        celula->setToolTip(Imagens.at(i).Caminho);
        galeria_->setItem(0, i, celula);
    }
}

int TfrmDadosAdicEcom::ColunaGaleria() const
{
    const QTableWidgetItem* celula = galeria_->item(0, galeria_->currentColumn());
    return celula && !celula->text().isEmpty() ? galeria_->currentColumn() : -1;
}

void TfrmDadosAdicEcom::MostrarAtributos(const QList<QPair<QString, QString>>& Atributos)
{
    controles_.DefinirLista(u"lkpAtributo1"_s, Atributos);
    controles_.DefinirLista(u"lkpAtributo2"_s, Atributos);
}

QString TfrmDadosAdicEcom::ConteudoHTML(const QString& Editor) const
{
    return editor(Editor)->ConteudoHTML();
}

void TfrmDadosAdicEcom::SetConteudoHTML(const QString& Editor, const QString& Texto)
{
    editor(Editor)->SetConteudoHTML(Texto);
}

QString TfrmDadosAdicEcom::EscolherArquivo(const QString& Filtro)
{
    return dialogoArquivo::abrir({u"Abrir"_s, Filtro}, this);
}

void TfrmDadosAdicEcom::Fechar(bool Confirmado)
{
    done(Confirmado ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmDadosAdicEcom::done(int Resultado)
{
    bool pode = false;
    protegido([&] { pode = motor_->PodeFechar(); });
    if (pode)
        TFrmBasico::done(Resultado);
}
