#include "registers/taxes/screens/frm_perfil_imposto_pesq.h"

#include "access/sessao/filial_bo.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/impostos/codigos/classificacao/cadsegm.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum { colCodigo, colDescricao, colAtivo, colTotal };

void somenteDigitos(QLineEdit* Campo, int Tamanho)
{
    Campo->setMaxLength(Tamanho);
    Campo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Campo));
}

// Runs a list's load; a failure is shown and the list keeps what it got.
template <class F>
void carregaLista(F&& Carga)
{
    try {
        Carga();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

}  // namespace

TfrmPerfilImpostoPesq::TfrmPerfilImpostoPesq(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"frmPerfilImpostoPesq"_s);
    setWindowTitle(u"Pesquisa de Perfil de Imposto"_s);
    // The host keeps the dialog for its next search.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* geral = new QVBoxLayout(this);

    grbFiltros = new QGroupBox(u" Filtros "_s, this);
    grbFiltros->setObjectName(u"grbFiltros"_s);
    auto* filtros = new QGridLayout(grbFiltros);
    auto* dica = new QLabel(u"Digite parte ou todo conteúdo a ser pesquisado"_s, grbFiltros);
    filtros->addWidget(dica, 0, 0, 1, 3);
    int linha = 1;
    const auto rotulo = [&](const QString& Texto) {
        auto* l = new QLabel(Texto, grbFiltros);
        filtros->addWidget(l, linha, 0);
        return l;
    };
    const auto par = [&](QLineEdit* Codigo, QWidget* Segundo) {
        Codigo->setMaximumWidth(80);
        filtros->addWidget(Codigo, linha, 1);
        filtros->addWidget(Segundo, linha, 2);
        ++linha;
    };

    rotulo(u"Descrição"_s);
    edtDescricao = new QLineEdit(grbFiltros);
    edtDescricao->setObjectName(u"edtDescricao"_s);
    edtDescricao->setMaxLength(100);
    filtros->addWidget(edtDescricao, linha++, 1, 1, 2);
    connect(edtDescricao, &QLineEdit::textEdited, edtDescricao, [this](const QString& Texto) {
        const int pos = edtDescricao->cursorPosition();
        edtDescricao->setText(Texto.toUpper());
        edtDescricao->setCursorPosition(pos);
    });

    rotulo(u"Filial"_s);
    edtCodEmpresa = new QLineEdit(grbFiltros);
    edtCodEmpresa->setObjectName(u"edtCodEmpresa"_s);
    somenteDigitos(edtCodEmpresa, 2);
    cmbEmpresa = new QComboBox(grbFiltros);
    cmbEmpresa->setObjectName(u"cmbEmpresa"_s);
    par(edtCodEmpresa, cmbEmpresa);

    rotulo(u"Tipo de Operação"_s);
    edtCodOper = new QLineEdit(grbFiltros);
    edtCodOper->setObjectName(u"edtCodOper"_s);
    somenteDigitos(edtCodOper, 3);
    cmbTipoOperacao = new QComboBox(grbFiltros);
    cmbTipoOperacao->setObjectName(u"cmbTipoOperacao"_s);
    par(edtCodOper, cmbTipoOperacao);

    rotulo(u"Produto"_s);
    edtCodProd = new QLineEdit(grbFiltros);
    edtCodProd->setObjectName(u"edtCodProd"_s);
    edtCodProd->setMaxLength(6);
    edtDescricaoProd = new QLineEdit(grbFiltros);
    edtDescricaoProd->setObjectName(u"edtDescricaoProd"_s);
    edtDescricaoProd->setReadOnly(true);
    edtDescricaoProd->setFocusPolicy(Qt::NoFocus);
    par(edtCodProd, edtDescricaoProd);
    connect(edtCodProd, &QLineEdit::textChanged, edtDescricaoProd, [this] { edtDescricaoProd->clear(); });

    lblClasFiscal = rotulo(u"Classificação Fiscal"_s);
    edtCodClasFiscal = new QLineEdit(grbFiltros);
    edtCodClasFiscal->setObjectName(u"edtCodClasFiscal"_s);
    somenteDigitos(edtCodClasFiscal, 4);
    cmbNCM = new QComboBox(grbFiltros);
    cmbNCM->setObjectName(u"cmbNCM"_s);
    cmbNCM->setToolTip(u"Nomenclatura Comum do Mercosul"_s);
    par(edtCodClasFiscal, cmbNCM);

    lblSegmento = rotulo(u"Segmento"_s);
    edtCodSegmento = new QLineEdit(grbFiltros);
    edtCodSegmento->setObjectName(u"edtCodSegmento"_s);
    somenteDigitos(edtCodSegmento, 3);
    cmbSegmento = new QComboBox(grbFiltros);
    cmbSegmento->setObjectName(u"cmbSegmento"_s);
    cmbSegmento->setToolTip(u"Segmento de Mercado"_s);
    par(edtCodSegmento, cmbSegmento);

    btnFiltrar = new QPushButton(u"&Filtrar"_s, grbFiltros);
    btnFiltrar->setObjectName(u"btnFiltrar"_s);
    filtros->addWidget(btnFiltrar, linha, 2, Qt::AlignRight);
    filtros->setColumnStretch(2, 1);
    geral->addWidget(grbFiltros);

    dbgPerfilImposto = new QTableWidget(0, colTotal, this);
    dbgPerfilImposto->setObjectName(u"dbgPerfilImposto"_s);
    dbgPerfilImposto->setHorizontalHeaderLabels({u"Código"_s, u"Perfil de Imposto"_s, u"Ativo"_s});
    dbgPerfilImposto->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPerfilImposto->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPerfilImposto->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPerfilImposto->verticalHeader()->hide();
    dbgPerfilImposto->horizontalHeader()->setSectionResizeMode(colDescricao, QHeaderView::Stretch);
    dbgPerfilImposto->setMinimumHeight(180);
    geral->addWidget(dbgPerfilImposto, 1);

    auto* botoes = new QHBoxLayout;
    btnOK = new QPushButton(u"&Ok"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    botoes->addStretch(1);
    for (QPushButton* b : {btnOK, btnLimpar, btnSair})
        botoes->addWidget(b);
    geral->addLayout(botoes);
    for (QPushButton* b : {btnFiltrar, btnOK, btnLimpar, btnSair})
        b->setAutoDefault(false);
    resize(640, 520);

    const auto protegido = [this](auto Acao) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(btnFiltrar, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoPesq::btnFiltrarClick));
    connect(btnOK, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoPesq::btnOKClick));
    connect(btnLimpar, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoPesq::btnLimparClick));
    connect(btnSair, &QPushButton::clicked, this, protegido(&TfrmPerfilImpostoPesq::btnSairClick));
    connect(dbgPerfilImposto, &QTableWidget::cellDoubleClicked, this, protegido(&TfrmPerfilImpostoPesq::btnOKClick));

    ligaPar(edtCodEmpresa, cmbEmpresa);
    ligaPar(edtCodOper, cmbTipoOperacao);
    ligaPar(edtCodClasFiscal, cmbNCM);
    ligaPar(edtCodSegmento, cmbSegmento);
    carregaListas();
}

TfrmPerfilImpostoPesq::~TfrmPerfilImpostoPesq() = default;

void TfrmPerfilImpostoPesq::carregaListas()
{
    carregaLista([this] { PCarregaFiliais(); });
    PFilialUnica();
    TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
    cmbTipoOperacao->addItem(QString(), QString());
    carregaLista([&] {
        const auto tipos = controller->RetornaTiposOperacao({});
        if (tipos)
            for (const TCdoperc* t : tipos->Itens())
                cmbTipoOperacao->addItem(t->GetDescricao(), t->GetCodoper().trimmed());
    });
    cmbNCM->addItem(QString(), QString());
    carregaLista([&] {
        const auto classificacoes = controller->RetornaClassificacoesFiscais();
        if (classificacoes)
            for (const TClasfisc* c : classificacoes->Itens())
                if (!c->GetCodclasfis().trimmed().isEmpty() && !c->GetCodnbm().trimmed().isEmpty())
                    cmbNCM->addItem(c->GetCodigoncm().trimmed(), c->GetCodclasfis().trimmed());
    });
    cmbSegmento->addItem(QString(), QString());
    carregaLista([&] {
        const auto segmentos = controller->RetornaSegmentos();
        if (segmentos)
            for (const TCadsegm* s : segmentos->Itens())
                if (!s->GetCodsegmento().trimmed().isEmpty() && !s->GetDescricao().trimmed().isEmpty())
                    cmbSegmento->addItem(s->GetCodsegmento().trimmed() + u" - "_s + s->GetDescricao().trimmed(),
                                         s->GetCodsegmento().trimmed());
    });
}

void TfrmPerfilImpostoPesq::PCarregaFiliais()
{
    cmbEmpresa->addItem(QString(), QString());
    const auto filiais = TFilialBO::getInstancia()->ListaFiliais(TCondicaoSQL(u"FILIALATIVA = 'S'"_s));
    if (filiais)
        for (const TFiliais* f : filiais->Itens())
            cmbEmpresa->addItem(f->GetNomeempresa().trimmed(), f->GetCodempresa().trimmed());
}

void TfrmPerfilImpostoPesq::PFilialUnica()
{
    // The blank entry and one branch.
    filialUnica_ = cmbEmpresa->count() == 2;
    if (!filialUnica_)
        return;
    edtCodEmpresa->setText(cmbEmpresa->itemData(1).toString());
    edtCodEmpresa->setEnabled(false);
    cmbEmpresa->setEnabled(false);
}

void TfrmPerfilImpostoPesq::ligaPar(QLineEdit* Codigo, QComboBox* Lista)
{
    connect(Codigo, &QLineEdit::textChanged, Lista, [Lista](const QString& Texto) {
        const int i = Lista->findData(Texto.trimmed());
        Lista->setCurrentIndex(i < 0 ? 0 : i);
    });
    const auto copia = [Codigo, Lista](int Indice) {
        const QString chave = Lista->itemData(Indice).toString();
        if (Codigo->text() != chave)
            Codigo->setText(chave);
    };
    connect(Lista, &QComboBox::activated, Codigo, copia);
    // Moving in the open list with the arrow keys.
    connect(Lista, &QComboBox::highlighted, Codigo, [Lista, copia](int Indice) {
        if (Lista->view() && Lista->view()->isVisible())
            copia(Indice);
    });
}

void TfrmPerfilImpostoPesq::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const auto config = TParametrosBO::getInstancia()->RetornaPerfilImpostoConfig();
    const bool classificacao = config && config->GetUsaclassificacaofiscal();
    const bool segmento = config && config->GetUsasegmento();
    for (QWidget* w : {static_cast<QWidget*>(lblClasFiscal), static_cast<QWidget*>(edtCodClasFiscal),
                       static_cast<QWidget*>(cmbNCM)})
        w->setVisible(classificacao);
    for (QWidget* w :
         {static_cast<QWidget*>(lblSegmento), static_cast<QWidget*>(edtCodSegmento), static_cast<QWidget*>(cmbSegmento)})
        w->setVisible(segmento);
    edtDescricao->setFocus();
}

void TfrmPerfilImpostoPesq::preencheGrade(const TColPerfilimposto* Perfis)
{
    dbgPerfilImposto->setRowCount(0);
    if (!Perfis)
        return;
    dbgPerfilImposto->setRowCount(Perfis->Count());
    int linha = 0;
    for (const TPerfilimposto* p : Perfis->Itens()) {
        auto* codigo = new QTableWidgetItem(QString::number(p->GetId()));
        codigo->setData(Qt::UserRole, p->GetId());
        dbgPerfilImposto->setItem(linha, colCodigo, codigo);
        dbgPerfilImposto->setItem(linha, colDescricao, new QTableWidgetItem(p->GetDescricao()));
        dbgPerfilImposto->setItem(linha, colAtivo, new QTableWidgetItem(p->GetAtivo() ? u"Sim"_s : u"Não"_s));
        ++linha;
    }
}

void TfrmPerfilImpostoPesq::btnFiltrarClick()
{
    IdPerfilSelecionado = 0;
    // Hidden filters are not asked for.
    const auto texto = [](const QLineEdit* Campo) { return Campo->isVisibleTo(Campo->window()) ? Campo->text().trimmed() : QString(); };
    filtros_ = {edtDescricao->text().trimmed(), edtCodEmpresa->text().trimmed(), edtCodOper->text().trimmed(),
                edtCodProd->text().trimmed(),   texto(edtCodClasFiscal),          texto(edtCodSegmento)};
    std::unique_ptr<TColPerfilimposto> perfis;
    try {
        perfis = TPerfilImpostoController::getInstancia()->Pesquisar(filtros_[0], filtros_[1], filtros_[2],
                                                                     filtros_[3], filtros_[4], filtros_[5]);
    } catch (const std::exception& e) {
        throw Exception(u"Falha buscar os dados da Perfil de Imposto. "_s + MensagemDe(e));
    }
    preencheGrade(perfis.get());
    if (dbgPerfilImposto->rowCount() > 0) {
        dbgPerfilImposto->selectRow(0);
        dbgPerfilImposto->setFocus();
        return;
    }
    edtDescricao->setFocus();
    TMessageUtil::MostrarAlerta(u"Nenhum Perfil de Imposto encontrado para estes filtros."_s);
}

void TfrmPerfilImpostoPesq::btnOKClick()
{
    const int linha = dbgPerfilImposto->currentRow();
    if (dbgPerfilImposto->rowCount() == 0 || linha < 0) {
        edtDescricao->setFocus();
        TMessageUtil::MostrarAlerta(u"Nenhum registro de Perfil de Imposto selecionado."_s);
        return;
    }
    IdPerfilSelecionado = dbgPerfilImposto->item(linha, colCodigo)->data(Qt::UserRole).toInt();
    DescricaoPerfilSelecionado = dbgPerfilImposto->item(linha, colDescricao)->text();
    accept();
}

void TfrmPerfilImpostoPesq::PLimpaCampos()
{
    for (QLineEdit* e : {edtDescricao, edtCodEmpresa, edtCodOper, edtCodProd, edtDescricaoProd, edtCodClasFiscal,
                         edtCodSegmento})
        e->clear();
    PFilialUnica();
    dbgPerfilImposto->setRowCount(0);
    edtDescricao->setFocus();
}

void TfrmPerfilImpostoPesq::btnLimparClick()
{
    IdPerfilSelecionado = 0;
    PLimpaCampos();
}

void TfrmPerfilImpostoPesq::btnSairClick()
{
    IdPerfilSelecionado = 0;
    PLimpaCampos();
    reject();
}

void TfrmPerfilImpostoPesq::done(int Resultado)
{
    // Closing clears the filters and the grid; the choice stays for the
    // host to read.
    PLimpaCampos();
    TFrmBasico::done(Resultado);
}

bool TfrmPerfilImpostoPesq::validaCodigo(QLineEdit* Codigo, QComboBox* Lista, int Tamanho, const QString& Aviso)
{
    if (Codigo->text().trimmed().isEmpty())
        return true;
    Codigo->setText(TFuncoes::PreencherZerosEsquerda(Codigo->text().trimmed(), Tamanho));
    if (Lista->findData(Codigo->text()) > 0)
        return true;
    TMessageUtil::MostrarAlerta(Aviso);
    Codigo->clear();
    Codigo->setFocus();
    return false;
}

bool TfrmPerfilImpostoPesq::FValidaTipoOperacao()
{
    return validaCodigo(edtCodOper, cmbTipoOperacao, 3, u"Tipo de operação não cadastrada."_s);
}

bool TfrmPerfilImpostoPesq::FValidaFilial()
{
    return validaCodigo(edtCodEmpresa, cmbEmpresa, 2, u"Filial não cadastrada."_s);
}

bool TfrmPerfilImpostoPesq::FValidaClasFiscal()
{
    if (!edtCodClasFiscal->isEnabled())
        return true;
    if (edtCodClasFiscal->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código Classificação Fiscal não pode ficar em branco."_s);
        edtCodClasFiscal->setFocus();
        return false;
    }
    return validaCodigo(edtCodClasFiscal, cmbNCM, 4, u"Classificação Fiscal não cadastrada."_s);
}

bool TfrmPerfilImpostoPesq::FValidaSegmento()
{
    if (!edtCodSegmento->isEnabled())
        return true;
    if (edtCodSegmento->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do \"Segmento de mercado\" não pode ficar em branco."_s);
        edtCodSegmento->setFocus();
        return false;
    }
    return validaCodigo(edtCodSegmento, cmbSegmento, 3, u"Segmento de mercado não cadastrada."_s);
}

bool TfrmPerfilImpostoPesq::FValidaProduto()
{
    if (edtCodProd->text().trimmed().isEmpty()) {
        QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(this);
        dialogoModal::executar(*pesquisa);
        delete pesquisa.data();
        const QString escolhido = ResultadoPesqProduto().CodProdPesq.trimmed();
        if (escolhido.isEmpty()) {
            edtCodProd->setFocus();
            return false;
        }
        edtCodProd->setText(escolhido);
    }
    edtCodProd->setText(TFuncoes::PreencherZerosEsquerda(edtCodProd->text().trimmed(), 6));
    const auto produto = TProdutoBO::getInstancia()->BuscaProduto(edtCodProd->text(), true);
    if (!produto) {
        TMessageUtil::MostrarAlerta(u"Produto não encontrado."_s);
        edtCodProd->clear();
        edtDescricaoProd->clear();
        edtCodProd->setFocus();
        return false;
    }
    edtDescricaoProd->setText(
        (produto->GetDescricao() + u" "_s + produto->GetDescricao2() + u" "_s + produto->GetDescricao3()).trimmed());
    return true;
}

bool TfrmPerfilImpostoPesq::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == dbgPerfilImposto) {
        btnOK->setFocus();
        Tecla = 0;
        return true;
    }
    bool valido = true;
    try {
        if (foco == edtCodOper)
            valido = FValidaTipoOperacao();
        else if (foco == edtCodEmpresa)
            valido = FValidaFilial();
        else if (foco == edtCodProd)
            valido = FValidaProduto();
        else if (foco == edtCodClasFiscal)
            valido = FValidaClasFiscal();
        else if (foco == edtCodSegmento)
            valido = FValidaSegmento();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        valido = false;
    }
    if (!valido) {
        Tecla = 0;
        return false;
    }
    const bool seguiu = TFrmBasico::TeclaEnter(Tecla);
    // A lookup entered with Enter while its code is blank drops its list.
    for (auto [codigo, lista] : {std::pair{edtCodEmpresa, cmbEmpresa}, std::pair{edtCodOper, cmbTipoOperacao},
                                 std::pair{edtCodClasFiscal, cmbNCM}, std::pair{edtCodSegmento, cmbSegmento}})
        if (focusWidget() == lista && codigo->text().trimmed().isEmpty())
            lista->showPopup();
    return seguiu;
}

bool TfrmPerfilImpostoPesq::TeclaEsc(int& Tecla)
{
    if (ListaAberta())
        return true;
    Tecla = 0;
    if (TMessageUtil::Confirmar(u"Deseja sair da rotina?"_s))
        reject();
    return true;
}

bool TfrmPerfilImpostoPesq::TeclaAcima(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (qobject_cast<QComboBox*>(foco))
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}
