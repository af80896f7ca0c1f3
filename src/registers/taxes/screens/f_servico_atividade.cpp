/*
 * Links services to a city's activity codes, with the service list item and the ISS rate that come
 * with each activity. Carregar() loads the services of a product into dados_, marks them all and
 * may show the screen modally. An entry is validated city first, then activity, and
 * btnAtualizarGradeClick() passes it to dados_ for the marked services. The grids are only views:
 * they are redrawn from dados_ after a change, and atual_ is the service whose links are on show.
 * Changes stay in memory until the caller runs Gravar(), as Ok merely closes the dialog. A search
 * panel laid over the form serves both codes, with pesquisa_ telling which one is being looked up.
 */
#include "registers/taxes/screens/f_servico_atividade.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "registers/taxes/consultas_servico_atividade.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLarguraMaximaColuna = 290;

// The number of titles sets the number of columns. The search grid is created with none and
// receives its columns each time abrePesquisa() runs.
QTableWidget* novaGrade(QWidget* Pai, const char* Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Pai);
    g->setObjectName(QLatin1String(Nome));
    g->setHorizontalHeaderLabels(Titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->verticalHeader()->hide();
    return g;
}

// These boxes are filled only by the code that validates or picks an entry, so they take no typing
// and Tab skips them.
QLineEdit* campoSomenteLeitura(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QString aliquotaTexto(double Valor)
{
    // The text shown is also where the rate is held: entrada() reads it back with
    // formatoBR::lerNumero(), so both must follow the same number format.
    return formatoBR::numero(Valor, 2);
}

// The value of a link's column, as the grid shows it, for ordering.
QVariant valorDaColuna(const TServAtividade& a, int Coluna)
{
    // The case numbers follow the column order of DgServAtividade. The text columns compare as
    // text, so "10" sorts before "9", while the rate is returned as a number and compares by
    // value.
    switch (Coluna) {
    case 0: return a.CodCid;
    case 1: return a.NomeCidade;
    case 2: return a.CodAtividade;
    case 3: return a.DescAtividade;
    case 4: return a.CodListaServico;
    case 5: return a.DescListaServico;
    default: return a.Aliquota;
    }
}

}  // namespace

TFServicoAtividade::TFServicoAtividade(QWidget* Pai) : TFrmBasico(Pai), dados_(ConexaoPrincipal())
{
    setObjectName(u"FServicoAtividade"_s);
    setWindowTitle(u"Cadastro de serviço X código de atividade"_s);
    // Closing only hides the screen: the product register keeps its sets.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* raiz = new QVBoxLayout(this);

    // The entry of a new link
    gbEntrada = new QGroupBox(this);
    gbEntrada->setObjectName(u"gbEntrada"_s);
    auto* entrada = new QGridLayout(gbEntrada);
    CodCidade = new QLineEdit(gbEntrada);
    CodCidade->setObjectName(u"CodCidade"_s);
    CodCidade->setMaxLength(5);
    CodCidade->setFixedWidth(60);
    MostraCidade = campoSomenteLeitura(gbEntrada, "MostraCidade");
    CodMunicipio = campoSomenteLeitura(gbEntrada, "CodMunicipio");
    CodMunicipio->setFixedWidth(80);
    CodAtividade = new QLineEdit(gbEntrada);
    CodAtividade->setObjectName(u"CodAtividade"_s);
    CodAtividade->setMaxLength(15);
    CodAtividade->setFixedWidth(120);
    // Activities are looked up by the municipality code, so this box opens only once a city has
    // been accepted.
    CodAtividade->setEnabled(false);
    MostraAtividade = campoSomenteLeitura(gbEntrada, "MostraAtividade");
    CodListaServico = campoSomenteLeitura(gbEntrada, "CodListaServico");
    CodListaServico->setFixedWidth(120);
    MostraListaServico = campoSomenteLeitura(gbEntrada, "MostraListaServico");
    Aliquota = campoSomenteLeitura(gbEntrada, "Aliquota");
    Aliquota->setFixedWidth(80);
    Aliquota->setAlignment(Qt::AlignRight);
    entrada->addWidget(new QLabel(u"Cidade"_s, gbEntrada), 0, 0);
    entrada->addWidget(CodCidade, 0, 1);
    entrada->addWidget(MostraCidade, 0, 2);
    entrada->addWidget(new QLabel(u"Cód. Município"_s, gbEntrada), 0, 3);
    entrada->addWidget(CodMunicipio, 0, 4);
    entrada->addWidget(new QLabel(u"Código de Atividade"_s, gbEntrada), 1, 0);
    entrada->addWidget(CodAtividade, 1, 1);
    entrada->addWidget(MostraAtividade, 1, 2, 1, 3);
    entrada->addWidget(new QLabel(u"Lista de Serviço"_s, gbEntrada), 2, 0);
    entrada->addWidget(CodListaServico, 2, 1);
    entrada->addWidget(MostraListaServico, 2, 2, 1, 3);
    entrada->addWidget(new QLabel(u"Alíquota"_s, gbEntrada), 3, 0);
    entrada->addWidget(Aliquota, 3, 1);
    btnAtualizarGrade = FNovoBotao(gbEntrada, "btnAtualizarGrade", u"&Atualizar Grade"_s);
    btnLimpar = FNovoBotao(gbEntrada, "btnLimpar", u"&Limpar"_s);
    auto* botoesEntrada = new QHBoxLayout;
    botoesEntrada->addStretch();
    botoesEntrada->addWidget(btnAtualizarGrade);
    botoesEntrada->addWidget(btnLimpar);
    entrada->addLayout(botoesEntrada, 3, 2, 1, 3);
    entrada->setColumnStretch(2, 1);
    raiz->addWidget(gbEntrada);

    // The services
    DgServico = novaGrade(this, "DgServico",
                          {u"M"_s, u"Cód. Serviço"_s, u"Descrição"_s, u"Cód. Grupo"_s, u"Descrição"_s,
                           u"Cód. subgrupo"_s, u"Descrição"_s});
    DgServico->setColumnWidth(0, 22);
    DgServico->setColumnWidth(2, 220);
    DgServico->horizontalHeader()->setStretchLastSection(true);
    btnMarcarTodos = FNovoBotao(this, "btnMarcarTodos", QString());
    btnMarcarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btnDesmarcarTodos = FNovoBotao(this, "btnDesmarcarTodos", QString());
    btnDesmarcarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    auto* servicos = new QHBoxLayout;
    servicos->addWidget(DgServico, 1);
    auto* marcas = new QVBoxLayout;
    marcas->addWidget(btnMarcarTodos);
    marcas->addWidget(btnDesmarcarTodos);
    marcas->addStretch();
    servicos->addLayout(marcas);
    raiz->addLayout(servicos, 1);

    // The links of the current service
    DgServAtividade = novaGrade(this, "DgServAtividade",
                                {u"Cód. Cidade"_s, u"Nome"_s, u"Cód. Atividade"_s, u"Descrição"_s,
                                 u"Lista de Serviço"_s, u"Descrição"_s, u"Alíquota"_s});
    DgServAtividade->setColumnWidth(1, 160);
    DgServAtividade->setColumnWidth(3, 220);
    DgServAtividade->setColumnWidth(5, 220);
    raiz->addWidget(DgServAtividade, 1);

    lblCarregando = new QLabel(u"Carregando Dados..."_s, this);
    lblCarregando->setObjectName(u"lblCarregando"_s);
    lblCarregando->hide();
    pbCarregando = new QProgressBar(this);
    pbCarregando->setObjectName(u"pbCarregando"_s);
    pbCarregando->hide();
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblCarregando);
    rodape->addWidget(pbCarregando, 1);
    btnOk = FNovoBotao(this, "btnOk", u"&Ok"_s);
    btnExcluir = FNovoBotao(this, "btnExcluir", u"&Excluir"_s);
    btnSair = FNovoBotao(this, "btnSair", u"&Sair"_s);
    rodape->addStretch();
    rodape->addWidget(btnOk);
    rodape->addWidget(btnExcluir);
    rodape->addWidget(btnSair);
    raiz->addLayout(rodape);

    // The search panel, over the whole form while open
    PnPesquisa = new QWidget(this);
    PnPesquisa->setObjectName(u"PnPesquisa"_s);
    PnPesquisa->setAutoFillBackground(true);
    auto* pesquisa = new QGridLayout(PnPesquisa);
    lblPesquisa = new QLabel(PnPesquisa);
    lblPesquisa->setObjectName(u"lblPesquisa"_s);
    pesquisa->addWidget(lblPesquisa, 0, 0, 1, 2);
    edtPesquisa = new QLineEdit(PnPesquisa);
    edtPesquisa->setObjectName(u"edtPesquisa"_s);
    pesquisa->addWidget(edtPesquisa, 1, 0);
    btnPesquisar = FNovoBotao(PnPesquisa, "btnPesquisar", QString());
    btnPesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    pesquisa->addWidget(btnPesquisar, 1, 1);
    grdPesquisa = novaGrade(PnPesquisa, "grdPesquisa", {});
    pesquisa->addWidget(grdPesquisa, 2, 0, 1, 2);
    auto* botoesPesquisa = new QHBoxLayout;
    botoesPesquisa->addStretch();
    btnOkPesquisa = FNovoBotao(PnPesquisa, "btnOkPesquisa", u"&Ok"_s);
    btnCancelarPesquisa = FNovoBotao(PnPesquisa, "btnCancelarPesquisa", u"&Cancelar"_s);
    botoesPesquisa->addWidget(btnOkPesquisa);
    botoesPesquisa->addWidget(btnCancelarPesquisa);
    pesquisa->addLayout(botoesPesquisa, 3, 0, 1, 2);
    pesquisa->setRowStretch(2, 1);
    PnPesquisa->hide();

    // Turns a method into a slot that shows its exceptions as a message, since an exception must
    // not escape into Qt's event loop. The inner lambda copies this and Acao, so it stays valid
    // after the constructor returns.
    const auto protegido = [this](void (TFServicoAtividade::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(btnLimpar, &QPushButton::clicked, this, protegido(&TFServicoAtividade::btnLimparClick));
    connect(btnAtualizarGrade, &QPushButton::clicked, this, protegido(&TFServicoAtividade::btnAtualizarGradeClick));
    connect(btnExcluir, &QPushButton::clicked, this, protegido(&TFServicoAtividade::btnExcluirClick));
    connect(btnOk, &QPushButton::clicked, this, protegido(&TFServicoAtividade::btnOkClick));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] {
        dados_.MarcarTodos(true);
        mostraServicos();
    });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] {
        dados_.MarcarTodos(false);
        mostraServicos();
    });
    connect(btnPesquisar, &QPushButton::clicked, this, protegido(&TFServicoAtividade::btnPesquisarClick));
    connect(btnOkPesquisa, &QPushButton::clicked, this, protegido(&TFServicoAtividade::AplicaPesquisa));
    connect(btnCancelarPesquisa, &QPushButton::clicked, this, [this] { CancelaPesquisa(); });
    connect(grdPesquisa, &QTableWidget::cellDoubleClicked, this, protegido(&TFServicoAtividade::AplicaPesquisa));
    connect(DgServico, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        // Moving between columns of the same row changes nothing, and the row -1 that comes when
        // the grid is emptied is ignored.
        if (Linha != atual_ && Linha >= 0)
            SelecionaServico(Linha);
    });
    connect(DgServAtividade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
        ordemAtividades_ = Coluna;
        // The sort reorders the links in dados_ themselves, those of every service, and not just
        // the rows on show. Positions stored in the grid items are stale afterwards, so the grid
        // must be redrawn. Links with equal values keep their previous order, so sorting by
        // description and then by city leaves each city's links ordered by description.
        std::stable_sort(dados_.cdsServAtividade.begin(), dados_.cdsServAtividade.end(),
                         [Coluna](const TServAtividade& a, const TServAtividade& b) {
                             return QVariant::compare(valorDaColuna(a, Coluna), valorDaColuna(b, Coluna))
                                    == QPartialOrdering::Less;
                         });
        mostraAtividades();
    });
    // Emptying a code clears what it had brought.
    connect(CodCidade, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (Texto.isEmpty()) {
            MostraCidade->clear();
            CodMunicipio->clear();
        }
    });
    connect(CodAtividade, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        // The signal also comes from setText() and clear() in code, so any path that empties the
        // activity code clears its description, list item and rate too.
        if (Texto.isEmpty())
            limpaAtividade();
    });

    resize(900, 600);
}

// ---------------------------------------------------------------- the product register's calls

void TFServicoAtividade::Limpar()
{
    dados_.Limpar();
    // The selection must be dropped before the redraw, because mostraAtividades() indexes
    // cdsServicos with atual_ and an old row could lie beyond the end.
    atual_ = -1;
    mostraServicos();
}

void TFServicoAtividade::Carregar(const QString& CodProd, bool Mostrar, const QString& Descricao,
                                  const QString& TipoProd)
{
    codProd_ = CodProd;
    descricao_ = Descricao;
    tipoProd_ = TipoProd;
    // In mode "I" the grids keep repainting during the load. In the other modes painting is held
    // back until the rows are in, which both exits below must undo.
    const bool incluindo = dados_.Modo == u"I"_s;
    if (!incluindo) {
        DgServico->setUpdatesEnabled(false);
        DgServAtividade->setUpdatesEnabled(false);
    }
    // While this flag is set, Esc asks whether to abort instead of closing or clearing. The answer
    // reaches the loader through abortar_.
    carregando_ = true;
    abortar_ = false;
    bool completo = true;
    try {
        // The loader reports rows read and the total. The call with zero rows read shows the bar
        // and sets its range, and returning false asks the loader to stop.
        completo = dados_.CarregarServicos(CodProd, Descricao, TipoProd, [this](int Lidos, int Total) {
            if (Lidos == 0) {
                lblCarregando->show();
                pbCarregando->setMaximum(Total);
                pbCarregando->show();
            }
            pbCarregando->setValue(Lidos);
            // Esc may stop the load between rows.
            QApplication::processEvents();
            return !abortar_;
        });
    } catch (...) {
        // A failed load must leave the form as a finished one does: without the progress bar, with
        // Esc back to normal and with both grids painting again. The exception then goes on to the
        // caller.
        carregando_ = false;
        lblCarregando->hide();
        pbCarregando->hide();
        pbCarregando->reset();
        DgServico->setUpdatesEnabled(true);
        DgServAtividade->setUpdatesEnabled(true);
        throw;
    }
    carregando_ = false;
    lblCarregando->hide();
    pbCarregando->hide();
    pbCarregando->reset();
    setEnabled(true);
    DgServico->setUpdatesEnabled(true);
    DgServAtividade->setUpdatesEnabled(true);
    // Rows from an earlier load mean nothing in the new list, so it is first drawn with no current
    // service.
    atual_ = -1;
    mostraServicos();
    // An aborted or empty load ends here, so the dialog is not opened even when Mostrar is true.
    if (!completo || dados_.cdsServicos.isEmpty())
        return;
    // A product code or a description is always given: every service is
    // marked and the list of services is not for choosing.
    dados_.MarcarTodos(true);
    // MarcarTodos() changes only the data, so the grid is drawn again to show the marks.
    mostraServicos();
    // The service grid is disabled just below, so the user cannot move off the first service and
    // the links grid shows that service's links.
    SelecionaServico(0);
    DgServico->setEnabled(false);
    btnMarcarTodos->setEnabled(false);
    btnDesmarcarTodos->setEnabled(false);
    const bool edita = dados_.Modo != u"C"_s && dados_.Modo != u"P"_s;
    // Disabling gbEntrada disables all the widgets inside it. Its buttons stay out of reach even
    // if showEvent() later enables them one by one, since Qt keeps a child disabled while its
    // parent is.
    for (QWidget* w : std::initializer_list<QWidget*>{gbEntrada, DgServAtividade, btnOk, btnExcluir})
        w->setEnabled(edita);
    // With Mostrar false the sets are loaded without opening the screen. Otherwise the call
    // returns only when the dialog has closed, and how it was closed is not passed on.
    if (Mostrar)
        dialogoModal::executar(*this);
}

bool TFServicoAtividade::Gravar()
{
    // Saving happens at the caller's request, apart from the dialog, so links changed on the
    // screen are not written when it closes.
    return dados_.Gravar();
}

// ---------------------------------------------------------------- grids

void TFServicoAtividade::mostraServicos()
{
    const QIcon marca = style()->standardIcon(QStyle::SP_DialogApplyButton);
    // Changing the row count or the current cell would emit currentCellChanged and call
    // SelecionaServico() while the grid is half filled.
    const QSignalBlocker bloqueio(DgServico);
    DgServico->setRowCount(static_cast<int>(dados_.cdsServicos.size()));
    for (int i = 0; i < dados_.cdsServicos.size(); ++i) {
        const TServicoMarcavel& s = dados_.cdsServicos.at(i);
        // A fresh item is set even for an unmarked service, so an icon left by an earlier drawing
        // is replaced.
        auto* m = new QTableWidgetItem;
        if (s.marcado())
            m->setIcon(marca);
        DgServico->setItem(i, 0, m);
        // The order must match the titles given in the constructor. Column 0 holds the mark, so
        // text c goes to column c + 1.
        const QStringList textos{s.CodServico, s.DescServico, s.CodGrupo, s.DescGrupo, s.CodSubGrupo, s.DescSubGrupo};
        for (int c = 0; c < textos.size(); ++c)
            DgServico->setItem(i, c + 1, new QTableWidgetItem(textos.at(c)));
    }
    if (atual_ >= 0 && atual_ < DgServico->rowCount())
        DgServico->setCurrentCell(atual_, 1);
    mostraAtividades();
}

void TFServicoAtividade::SelecionaServico(int Linha)
{
    // A row outside the list becomes -1, meaning no current service. With 3 services, row 2 is
    // accepted while 3 gives -1 and an empty links grid.
    atual_ = (Linha >= 0 && Linha < dados_.cdsServicos.size()) ? Linha : -1;
    if (atual_ >= 0) {
        const QSignalBlocker bloqueio(DgServico);
        DgServico->setCurrentCell(atual_, 1);
    }
    mostraAtividades();
}

// The links grid shows the current service's links only.
void TFServicoAtividade::mostraAtividades()
{
    // These are positions in cdsServAtividade, not copies of the links. A service may own
    // positions 1, 4 and 5, for example, which fill grid rows 0, 1 and 2.
    const QList<int> linhas =
        atual_ >= 0 ? dados_.AtividadesDoServico(dados_.cdsServicos.at(atual_).CodServico) : QList<int>();
    DgServAtividade->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TServAtividade& a = dados_.cdsServAtividade.at(linhas.at(i));
        const QStringList textos{a.CodCid,          a.NomeCidade,       a.CodAtividade,          a.DescAtividade,
                                 a.CodListaServico, a.DescListaServico, aliquotaTexto(a.Aliquota)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            // Each item carries its link's position in cdsServAtividade, since the grid row is a
            // different number. btnExcluirClick() relies on it, so the grid must be rebuilt after
            // links are added, removed or sorted.
            item->setData(Qt::UserRole, linhas.at(i));
            if (c == 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DgServAtividade->setItem(i, c, item);
        }
    }
    // A current row is set at once, so the delete button has a link to act on.
    if (!linhas.isEmpty())
        DgServAtividade->setCurrentCell(0, 0);
}

// ---------------------------------------------------------------- entry

void TFServicoAtividade::limpaAtividade()
{
    MostraAtividade->clear();
    Aliquota->clear();
    CodListaServico->clear();
    MostraListaServico->clear();
}

bool TFServicoAtividade::ValidaCidade(bool DoBotao)
{
    const QString codigo = CodCidade->text().trimmed();
    // A blank code has two meanings. From the update button it is an error, while from Enter it
    // opens the search. Both return false, because with the search the city arrives later, through
    // AplicaPesquisa().
    if (codigo.isEmpty()) {
        if (DoBotao) {
            TMessageUtil::MostrarAlerta(u"Código da cidade não pode ficar em branco!"_s);
            CodCidade->setFocus();
            return false;
        }
        cidades_ = TConsultasServicoAtividade(dados_.Conexao()).Cidades();
        QList<QStringList> linhas;
        for (const TCidadeMunicipio& c : cidades_)
            linhas.append({c.CodCidade, c.Cidade, c.CodMunicipio});
        abrePesquisa(Pesquisa::Cidade, u"Pesquisar Cidade"_s, {u"CodCidade"_s, u"Descricao"_s, u"CodMunicipio"_s},
                     linhas);
        return false;
    }
    // The code is looked up in the form FStrZero() gives it for width 5, the same as the box's
    // maximum length. The box then takes the code as the record holds it.
    const QString preenchido = FStrZero(codigo, 5);
    const auto cidade = TConsultasServicoAtividade(dados_.Conexao()).Cidade(preenchido);
    if (!cidade) {
        TMessageUtil::MostrarAlerta(u"Cidade informada não encontrada. Possíveis motivos:\r- Cidade não cadastrada.\r"
                                    "- Cidade não pertence a uma filial.\r"
                                    "- Cidade não possui código do município informado."_s);
        // The whole entry is cleared, activity included, because an activity is valid only within
        // its city.
        btnLimparClick();
        return false;
    }
    CodCidade->setText(cidade->CodCidade);
    MostraCidade->setText(cidade->Cidade);
    CodMunicipio->setText(cidade->CodMunicipio);
    // The city is now known, so the activity can be typed. An activity already in the box is kept
    // and is checked against this city by ValidaAtividade().
    CodAtividade->setEnabled(true);
    CodAtividade->setFocus();
    return true;
}

void TFServicoAtividade::aplicaAtividade(const QList<TAtividadeMunicipio>& Achadas)
{
    // Achadas must not be empty. One activity code can come with several list items, and the one
    // already in CodListaServico wins, otherwise the first. With items 1.01 and 1.02 found and
    // 1.02 in the box, 1.02 is kept. Without this, the check made by btnAtualizarGradeClick()
    // would turn an item picked in the search back into the first one.
    const TAtividadeMunicipio* escolhida = &Achadas.first();
    const QString lista = CodListaServico->text().trimmed();
    if (!lista.isEmpty())
        for (const TAtividadeMunicipio& a : Achadas)
            if (a.CodigoListaServico == lista) {
                escolhida = &a;
                break;
            }
    CodAtividade->setText(escolhida->CodigoAtividade);
    MostraAtividade->setText(escolhida->Descricao);
    CodListaServico->setText(escolhida->CodigoListaServico);
    MostraListaServico->setText(escolhida->DescricaoListaServico);
    Aliquota->setText(aliquotaTexto(escolhida->AliquotaISS));
}

bool TFServicoAtividade::ValidaAtividade(bool DoBotao)
{
    const QString codigo = CodAtividade->text().trimmed();
    // Works as in ValidaCidade(): a blank code is refused from the button and opens the search
    // from Enter, with false returned in both cases.
    if (codigo.isEmpty()) {
        if (DoBotao) {
            TMessageUtil::MostrarAlerta(u"Código da atividade não pode ficar em branco!"_s);
            limpaAtividade();
            CodAtividade->setFocus();
            return false;
        }
        // The full records are kept because the search grid holds only text. AplicaPesquisa()
        // finds the chosen one here again, with its rate still a number.
        atividades_ = TConsultasServicoAtividade(dados_.Conexao()).AtividadesDoMunicipio(CodMunicipio->text());
        QList<QStringList> linhas;
        for (const TAtividadeMunicipio& a : atividades_)
            linhas.append({a.CodigoAtividade, a.Descricao, a.CodigoListaServico, a.DescricaoListaServico,
                           aliquotaTexto(a.AliquotaISS)});
        abrePesquisa(Pesquisa::Atividade, u"Pesquisar Atividade"_s,
                     {u"CodigoAtividade"_s, u"Descricao"_s, u"CodigoListaServico"_s, u"DescricaoListaServico"_s,
                      u"AliquotaISS"_s},
                     linhas);
        return false;
    }
    // The search is limited to the accepted city's municipality code, so CodMunicipio must be
    // filled before this method runs.
    const QList<TAtividadeMunicipio> achadas =
        TConsultasServicoAtividade(dados_.Conexao()).AtividadesDoMunicipio(CodMunicipio->text(), codigo);
    if (achadas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Atividade informada não encontrada."_s);
        CodAtividade->clear();
        limpaAtividade();
        CodAtividade->setFocus();
        return false;
    }
    aplicaAtividade(achadas);
    return true;
}

void TFServicoAtividade::btnLimparClick()
{
    // Only the entry boxes are emptied; the links already in the grid stay. The activity box
    // closes again until another city is accepted.
    for (QLineEdit* e : {CodCidade, MostraCidade, CodMunicipio, CodAtividade, MostraAtividade, CodListaServico,
                         MostraListaServico, Aliquota})
        e->clear();
    CodAtividade->setEnabled(false);
    CodCidade->setFocus();
}

TServAtividade TFServicoAtividade::entrada() const
{
    TServAtividade a;
    // The names cross here: the link's CodCidade takes the municipality code, while the code typed
    // in the city box goes to CodCid, the one shown in the grid's first column.
    a.CodCidade = CodMunicipio->text();
    a.NomeCidade = MostraCidade->text();
    a.CodAtividade = CodAtividade->text();
    a.DescAtividade = MostraAtividade->text();
    a.CodListaServico = CodListaServico->text();
    a.DescListaServico = MostraListaServico->text();
    // A blank or unreadable rate becomes 0.
    a.Aliquota = formatoBR::lerNumero(Aliquota->text()).value_or(0);
    a.CodCid = CodCidade->text();
    return a;
}

void TFServicoAtividade::btnAtualizarGradeClick()
{
    // The city goes first because the activity lookup uses its municipality code. If it fails, the
    // activity is not checked and only one message appears.
    if (!ValidaCidade(true) || !ValidaAtividade(true))
        return;
    const int lembrado = atual_;
    dados_.AplicarAosMarcados(entrada());
    // Selecting the same service again redraws the links grid, which does not follow the data by
    // itself.
    SelecionaServico(lembrado);
    btnLimparClick();
}

void TFServicoAtividade::btnExcluirClick()
{
    const int linha = DgServAtividade->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? DgServAtividade->item(linha, 0) : nullptr;
    if (!item)
        return;
    const int posicao = item->data(Qt::UserRole).toInt();
    // The position is checked against the list before use, and a link with no municipality code is
    // left alone without a question.
    if (posicao < 0 || posicao >= dados_.cdsServAtividade.size()
        || dados_.cdsServAtividade.at(posicao).CodCidade.isEmpty())
        return;
    if (!TMessageUtil::Perguntar(u"Confirma exclusão do relacionamento selecionado?"_s))
        return;
    // Removing a link moves the later ones down by one: after position 2 goes, the old 3 is 2. The
    // redraw stores the new positions in the items. The removal is in memory until Gravar().
    dados_.cdsServAtividade.removeAt(posicao);
    mostraAtividades();
}

void TFServicoAtividade::btnOkClick()
{
    // At least one service has to be marked. Accepting just closes the dialog, and nothing is
    // written here.
    if (!dados_.AlgumMarcado()) {
        TMessageUtil::MostrarAlerta(u"Nenhum serviço selecionado."_s);
        return;
    }
    accept();
}

// ---------------------------------------------------------------- search panel

void TFServicoAtividade::abrePesquisa(Pesquisa Tipo, const QString& Titulo, const QStringList& Colunas,
                                      const QList<QStringList>& Linhas)
{
    // AplicaPesquisa() uses this to know which boxes to fill. Every row in Linhas needs at least
    // two columns, with the code in the first and the description in the second.
    pesquisa_ = Tipo;
    colunasPesquisa_ = Colunas;
    linhasPesquisa_ = Linhas;
    // Ordered by the description (the second column).
    std::stable_sort(linhasPesquisa_.begin(), linhasPesquisa_.end(),
                     [](const QStringList& a, const QStringList& b) { return a.at(1) < b.at(1); });
    lblPesquisa->setText(Titulo);
    // The filter must be empty before the grid is filled, or the text of the last search would
    // hide rows of this one.
    edtPesquisa->clear();
    grdPesquisa->setColumnCount(static_cast<int>(Colunas.size()));
    grdPesquisa->setHorizontalHeaderLabels(Colunas);
    preenchePesquisa();
    PnPesquisa->setGeometry(rect());
    PnPesquisa->show();
    PnPesquisa->raise();
    edtPesquisa->setFocus();
}

void TFServicoAtividade::preenchePesquisa()
{
    // The filter ignores case and matches any part of the description. It runs over
    // linhasPesquisa_ and not over the grid, so a shorter text brings back rows that a longer one
    // had hidden.
    const QString filtro = edtPesquisa->text().toUpper();
    grdPesquisa->setRowCount(0);
    for (const QStringList& linha : linhasPesquisa_) {
        if (!filtro.isEmpty() && !linha.at(1).toUpper().contains(filtro))
            continue;
        const int r = grdPesquisa->rowCount();
        grdPesquisa->insertRow(r);
        for (int c = 0; c < linha.size(); ++c)
            grdPesquisa->setItem(r, c, new QTableWidgetItem(linha.at(c)));
    }
    // Columns are fitted to their contents and then capped: one that needs 500 pixels gets 290,
    // while one of 80 stays at 80.
    grdPesquisa->resizeColumnsToContents();
    for (int c = 0; c < grdPesquisa->columnCount(); ++c)
        grdPesquisa->setColumnWidth(c, std::min(grdPesquisa->columnWidth(c), kLarguraMaximaColuna));
    if (grdPesquisa->rowCount() > 0)
        grdPesquisa->setCurrentCell(0, 0);
}

void TFServicoAtividade::btnPesquisarClick()
{
    preenchePesquisa();
    // With the focus on the grid, the next Enter picks the current row instead of searching again.
    grdPesquisa->setFocus();
}

void TFServicoAtividade::fechaPesquisa()
{
    PnPesquisa->hide();
    pesquisa_ = Pesquisa::Nenhuma;
}

void TFServicoAtividade::AplicaPesquisa()
{
    const int linha = grdPesquisa->currentRow();
    const QTableWidgetItem* descricao = linha >= 0 ? grdPesquisa->item(linha, 1) : nullptr;
    // fechaPesquisa() resets pesquisa_, so the kind of search is copied first. The grid rows
    // survive the closing, and their items can still be read below.
    const Pesquisa tipo = pesquisa_;
    // With no current row, or a row without a description, the panel just closes and the entry
    // stays as it was.
    if (descricao && !descricao->text().isEmpty()) {
        const QString codigo = grdPesquisa->item(linha, 0)->text();
        fechaPesquisa();
        if (tipo == Pesquisa::Cidade) {
            // The columns are read in the order in which ValidaCidade() added them: code, name,
            // municipality code. The city comes from the list just loaded, so it is not looked up
            // again.
            CodCidade->setText(codigo);
            MostraCidade->setText(descricao->text());
            CodMunicipio->setText(grdPesquisa->item(linha, 2)->text());
            CodAtividade->setEnabled(true);
            CodAtividade->setFocus();
        } else if (tipo == Pesquisa::Atividade) {
            // The activity code alone may match several rows, so the list item tells which one was
            // picked. Picking 1.02 among 1.01, 1.02 and 1.03 gives the order 1.02, 1.01, 1.03, and
            // aplicaAtividade() takes the first when its list box is empty.
            const QString lista = grdPesquisa->item(linha, 2)->text();
            // The row chosen first, then the activity's other list items.
            QList<TAtividadeMunicipio> achadas;
            for (const TAtividadeMunicipio& a : atividades_)
                if (a.CodigoAtividade == codigo && a.CodigoListaServico == lista)
                    achadas.prepend(a);
                else if (a.CodigoAtividade == codigo)
                    achadas.append(a);
            if (!achadas.isEmpty())
                aplicaAtividade(achadas);
        }
        return;
    }
    fechaPesquisa();
}

void TFServicoAtividade::CancelaPesquisa()
{
    // The rows are dropped as well, and the entry boxes keep what they had.
    grdPesquisa->setRowCount(0);
    linhasPesquisa_.clear();
    fechaPesquisa();
}

// ---------------------------------------------------------------- keys and show

bool TFServicoAtividade::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // The open panel comes first, so Enter does not reach the fields it covers. In the filter box
    // it searches, and in the grid it picks.
    if (PnPesquisa->isVisible()) {
        Tecla = 0;
        if (foco == grdPesquisa)
            AplicaPesquisa();
        else if (foco == edtPesquisa)
            btnPesquisarClick();
        else
            TFrmBasico::TeclaEnter(Tecla);
        return true;
    }
    if (foco == CodCidade) {
        Tecla = 0;
        // An accepted city moves the focus to the activity by itself, so there is no FocaProximo()
        // here as there is for the activity.
        ValidaCidade(false);
        return true;
    }
    if (foco == CodAtividade) {
        Tecla = 0;
        if (ValidaAtividade(false))
            FocaProximo(true);
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFServicoAtividade::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc undoes one layer at a time, and the order of the tests matters: a running load, then the
    // search panel, then the links on the screen, and only then the window.
    if (carregando_) {
        if (TMessageUtil::Perguntar(u"Deseja abortar o carregamento dos dados?"_s)) {
            // The loader sees this at its next progress call and stops, after which Carregar()
            // returns without opening the dialog.
            abortar_ = true;
            Fechar();
        }
        return true;
    }
    if (PnPesquisa->isVisible()) {
        CancelaPesquisa();
        return true;
    }
    // Outside modes "C" and "P", Esc with links loaded clears the entry and the sets and keeps the
    // window open.
    if (!dados_.cdsServAtividade.isEmpty() && dados_.Modo != u"C"_s && dados_.Modo != u"P"_s) {
        btnLimparClick();
        Limpar();
        return true;
    }
    Fechar();
    return true;
}

bool TFServicoAtividade::FormKeyDown(QKeyEvent* Evento)
{
    // Delete removes a link only while the links grid has the focus, so in the edit boxes it still
    // deletes text.
    if (Evento->key() == Qt::Key_Delete && focusWidget() == DgServAtividade) {
        btnExcluirClick();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TFServicoAtividade::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The user's level on the screen, after what the mode allowed.
    QString nivel;
    FNivelAcesso(this, nivel);
    // Ok starts disabled and is enabled only for levels 3 and 2, so an empty or unknown level
    // leaves it off.
    btnOk->setEnabled(false);
    if (nivel == u"3"_s || nivel == u"2"_s) {
        btnAtualizarGrade->setEnabled(true);
        btnLimpar->setEnabled(true);
        if (nivel == u"3"_s)
            btnExcluir->setEnabled(true);
        btnOk->setEnabled(true);
    } else if (nivel == u"1"_s) {
        for (QPushButton* b : {btnAtualizarGrade, btnLimpar, btnExcluir, btnOk})
            b->setEnabled(false);
    }
    if (CodCidade->isEnabled() && gbEntrada->isEnabled())
        CodCidade->setFocus();
}

void TFServicoAtividade::resizeEvent(QResizeEvent* Evento)
{
    TFrmBasico::resizeEvent(Evento);
    // The panel is in no layout, so it has to follow the form's size here. A hidden one is
    // skipped, as abrePesquisa() sizes it on opening.
    if (PnPesquisa->isVisible())
        PnPesquisa->setGeometry(rect());
}
