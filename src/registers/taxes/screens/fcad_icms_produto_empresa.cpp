/*
 * Edits a product's tax rates per branch in a modal dialog that works on a copy of the caller's
 * list. The static entry point builds the dialog and loads the list into edicao_, which holds the
 * working lines and runs the checks. The entry fields feed an inclusion, which is checked first.
 * The grid is rebuilt from those lines after each inclusion or exclusion, so its row numbers
 * double as line indexes. Only an accepted dialog writes the lines back to the caller's list. Each
 * code edit and its lookup update each other through signals, with blockers that stop the echo.
 */
#include "registers/taxes/screens/fcad_icms_produto_empresa.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "registers/taxes/icms_por_empresa.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using CampoIcms = TEdicaoIcmsEmpresa::Campo;

namespace {

// The parent owns the returned edit. Two decimals and right alignment match how preencherGrade
// shows the same rates.
TNumEdit* novaTaxa(QWidget* Pai, const char* Nome)
{
    auto* taxa = new TNumEdit(Pai);
    taxa->setObjectName(QLatin1String(Nome));
    taxa->SetDecimals(2);
    taxa->SetShowSeparator(true);
    taxa->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return taxa;
}

// Each pair is (key, text): the text is shown and the key is stored as item data, which
// mostraChave searches and the index handlers copy back to the code edit. It starts at -1 because
// Qt selects the first item added to an empty combo box.
QComboBox* novaBusca(QWidget* Pai, const char* Nome, const QList<QPair<QString, QString>>& Itens)
{
    auto* busca = new QComboBox(Pai);
    busca->setObjectName(QLatin1String(Nome));
    for (const auto& [codigo, texto] : Itens)
        busca->addItem(texto, codigo);
    busca->setCurrentIndex(-1);
    return busca;
}

// The lookup shows the entry of that key, none when there is no such key.
void mostraChave(QComboBox* Busca, const QString& Chave)
{
    // Without the blocker, the index handler would write the key back into the edit the user is
    // still typing in.
    const QSignalBlocker bloqueio(Busca);
    Busca->setCurrentIndex(Chave.trimmed().isEmpty() ? -1 : Busca->findData(Chave.trimmed()));
}

}  // namespace

// edicao_ is built in the initializer list because the body already needs it to fill the two
// lookups. Those lists are read once per screen, and Editar creates a new screen on every call.
TFCadIcmsProdutoEmpresa::TFCadIcmsProdutoEmpresa(QWidget* Pai)
    : TFrmBasico(Pai), edicao_(TFrmBasico::ConexaoPrincipal())
{
    setObjectName(u"FCadIcmsProdutoEmpresa"_s);
    setWindowTitle(u"ICMS por Empresa"_s);
    resize(760, 470);

    CodEmpresa = new QLineEdit(this);
    CodEmpresa->setObjectName(u"CodEmpresa"_s);
    // The limit equals the width TeclaEnter passes to FStrZero for this field; change both
    // together, as setText also cuts text to the maximum length. The same holds for the 4 of
    // CodClasFis.
    CodEmpresa->setMaxLength(2);
    MostraEmpresa = novaBusca(this, "MostraEmpresa", edicao_.Filiais());
    AliqIcms = novaTaxa(this, "AliqIcms");
    BaseIcms = novaTaxa(this, "BaseIcms");
    AliqIcmsEcf = novaTaxa(this, "AliqIcmsEcf");
    CodClasFis = new QLineEdit(this);
    CodClasFis->setObjectName(u"CodClasFis"_s);
    CodClasFis->setMaxLength(4);
    MostraClassific = novaBusca(this, "MostraClassific", edicao_.Classificacoes());
    CkSubstrb = new QCheckBox(u"Substituição tributária"_s, this);
    CkSubstrb->setObjectName(u"CkSubstrb"_s);

    BitBtnInclusao = FNovoBotao(this, "BitBtnInclusao", u"&Inclusão"_s);
    BtExc = FNovoBotao(this, "BtExc", u"&Exclusão"_s);
    BtOk = FNovoBotao(this, "BtOk", u"&Ok"_s);
    BtCancelar = FNovoBotao(this, "BtCancelar", u"&Cancelar"_s);
    BtSair = FNovoBotao(this, "BtSair", u"&Sair"_s);

    // The seven columns must agree with the header labels and with the order and loop limit in
    // preencherGrade.
    DBGridIcmsFiliais = new QTableWidget(0, 7, this);
    DBGridIcmsFiliais->setObjectName(u"DBGridIcmsFiliais"_s);
    DBGridIcmsFiliais->setHorizontalHeaderLabels(
        {u"Cód"_s, u"Empresa"_s, u"NBM"_s, u"Aliq. ICMS"_s, u"Base ICMS"_s, u"ICMS ECF"_s, u"ST"_s});
    DBGridIcmsFiliais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridIcmsFiliais->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridIcmsFiliais->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridIcmsFiliais->verticalHeader()->hide();
    DBGridIcmsFiliais->verticalHeader()->setDefaultSectionSize(18);
    DBGridIcmsFiliais->setColumnWidth(kColCod, 40);
    DBGridIcmsFiliais->setColumnWidth(kColEmpresa, 220);
    DBGridIcmsFiliais->horizontalHeader()->setStretchLastSection(true);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(u"Filial"_s, this), 0, 0);
    campos->addWidget(CodEmpresa, 0, 1);
    campos->addWidget(MostraEmpresa, 0, 2, 1, 3);
    campos->addWidget(new QLabel(u"Aliq. ICMS"_s, this), 1, 0);
    campos->addWidget(AliqIcms, 1, 1);
    campos->addWidget(new QLabel(u"Base ICMS"_s, this), 1, 2);
    campos->addWidget(BaseIcms, 1, 3);
    campos->addWidget(new QLabel(u"Aliq. ICMS ECF"_s, this), 1, 4);
    campos->addWidget(AliqIcmsEcf, 1, 5);
    campos->addWidget(new QLabel(u"Classificação Fiscal:"_s, this), 2, 0);
    campos->addWidget(CodClasFis, 2, 1);
    campos->addWidget(MostraClassific, 2, 2, 1, 3);
    campos->addWidget(CkSubstrb, 3, 1, 1, 3);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BitBtnInclusao, BtExc, BtOk, BtCancelar, BtSair})
        botoes->addWidget(b);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    raiz->addWidget(DBGridIcmsFiliais, 1);
    // Fourteen widgets give thirteen links, each from one widget to the next; the condition i + 1
    // < size keeps the last step from reading past the array.
    QWidget* ordem[] = {CodEmpresa, MostraEmpresa, AliqIcms,      BaseIcms, AliqIcmsEcf, CodClasFis,
                        MostraClassific, CkSubstrb, BitBtnInclusao, BtExc,    BtOk,        BtCancelar,
                        BtSair,     DBGridIcmsFiliais};
    for (size_t i = 0; i + 1 < std::size(ordem); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);

    // Wraps a click method so that an exception ends in a message instead of leaving the slot,
    // since Qt doesn't support exceptions thrown through its event loop. The inner lambda copies
    // the method pointer, so it stays valid after this constructor returns.
    auto protegido = [this](void (TFCadIcmsProdutoEmpresa::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(BitBtnInclusao, &QPushButton::clicked, this, protegido(&TFCadIcmsProdutoEmpresa::BitBtnInclusaoClick));
    connect(BtExc, &QPushButton::clicked, this, protegido(&TFCadIcmsProdutoEmpresa::BtExcClick));
    connect(BtCancelar, &QPushButton::clicked, this, protegido(&TFCadIcmsProdutoEmpresa::BtCancelarClick));
    // Acceptance is what Editar tests before it changes the caller's list.
    connect(BtOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(CodEmpresa, &QLineEdit::textChanged, this, [this](const QString& Texto) { mostraChave(MostraEmpresa, Texto); });
    connect(CodClasFis, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        const QString maiusculo = Texto.toUpper();
        if (maiusculo != Texto) {
            // setText fires textChanged again with the upper-case text, and that nested call
            // updates the lookup. The outer call must therefore return, or it would search with
            // the old text.
            CodClasFis->setText(maiusculo);
            return;
        }
        mostraChave(MostraClassific, Texto);
    });
    // An index of -1 leaves the typed code alone, so a code without an entry isn't erased. For a
    // real entry the blocker keeps textChanged from running mostraChave on the lookup that has
    // just changed.
    connect(MostraEmpresa, &QComboBox::currentIndexChanged, this, [this](int Indice) {
        if (Indice >= 0) {
            const QSignalBlocker bloqueio(CodEmpresa);
            CodEmpresa->setText(MostraEmpresa->itemData(Indice).toString());
        }
    });
    connect(MostraClassific, &QComboBox::currentIndexChanged, this, [this](int Indice) {
        if (Indice >= 0) {
            const QSignalBlocker bloqueio(CodClasFis);
            CodClasFis->setText(MostraClassific->itemData(Indice).toString());
        }
    });
    // Both lookups report to eventFilter, which needs their FocusIn events to open the list.
    MostraEmpresa->installEventFilter(this);
    MostraClassific->installEventFilter(this);
    PPosicionaSobrePrincipal(this, Pai);
}

// Runs the dialog and returns the same list it was given. Any result other than Accepted leaves
// Lista untouched, so inclusions and exclusions made on the screen are dropped with it.
TColTributIcmsEmpresa& TFCadIcmsProdutoEmpresa::Editar(TColTributIcmsEmpresa& Lista, const QString& CodProd,
                                                        QWidget* Dono)
{
    auto tela = std::make_unique<TFCadIcmsProdutoEmpresa>(Dono);
    // The unique_ptr owns the screen and edicao_ is still read after it closes; deletion on close
    // would leave a dangling pointer and a second delete.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->carregar(Lista);
    if (dialogoModal::executar(*tela) == QDialog::Accepted)
        tela->edicao_.PreencherLista(Lista, CodProd);
    return Lista;
}

// Rows must exist before the first can be selected, and an empty list leaves no selection and
// BtExc disabled.
void TFCadIcmsProdutoEmpresa::carregar(const TColTributIcmsEmpresa& Lista)
{
    edicao_.Carregar(Lista);
    preencherGrade();
    if (DBGridIcmsFiliais->rowCount() > 0)
        DBGridIcmsFiliais->selectRow(0);
    avaliaExclusao();
}

// Writes line r to row r. BtExcClick passes the grid row straight to edicao_.Excluir, so sorting
// or filtering the grid on its own would remove the wrong line.
void TFCadIcmsProdutoEmpresa::preencherGrade()
{
    const auto& linhas = edicao_.Linhas();
    DBGridIcmsFiliais->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
        const auto& l = linhas[static_cast<size_t>(r)];
        const QString textos[] = {l.codEmpresa,
                                  l.nomeEmpresa,
                                  l.nbm,
                                  formatoBR::numero(l.aliqIcms, 2),
                                  formatoBR::numero(l.baseIcms, 2),
                                  formatoBR::numero(l.aliqIcmsEcf, 2),
                                  l.substituicao};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c >= kColAliq && c <= kColEcf)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // doesn't leak.
            DBGridIcmsFiliais->setItem(r, c, item);
        }
    }
}

// Call after every change to the lines: both the button and the Delete key in FormKeyDown depend
// on this state.
void TFCadIcmsProdutoEmpresa::avaliaExclusao()
{
    BtExc->setEnabled(!edicao_.Linhas().empty());
}

void TFCadIcmsProdutoEmpresa::limparEntrada()
{
    CodEmpresa->clear();
    CodClasFis->clear();
    MostraEmpresa->setCurrentIndex(-1);
    MostraClassific->setCurrentIndex(-1);
    AliqIcms->SetValue(0);
    BaseIcms->SetValue(0);
    AliqIcmsEcf->SetValue(0);
    CkSubstrb->setChecked(false);
}

// Shows the message, puts the focus on the field and returns true when there is an error; without
// one it does nothing and returns false. Campo must not be null when Erro has a value, as it is
// dereferenced.
bool TFCadIcmsProdutoEmpresa::recusa(const std::optional<QString>& Erro, QWidget* Campo)
{
    if (!Erro)
        return false;
    TMessageUtil::MostrarAlerta(*Erro, Campo);
    Campo->setFocus();
    return true;
}

// Gives null for a field that isn't a rate, so the caller must settle the two code fields first.
TNumEdit* TFCadIcmsProdutoEmpresa::campoDaTaxa(CampoIcms C) const
{
    switch (C) {
    case CampoIcms::AliqIcms: return AliqIcms;
    case CampoIcms::BaseIcms: return BaseIcms;
    case CampoIcms::AliqIcmsEcf: return AliqIcmsEcf;
    default: return nullptr;
    }
}

// The reverse of campoDaTaxa. Any other widget falls through to AliqIcms, so pass only one of the
// three rate edits.
TEdicaoIcmsEmpresa::Campo TFCadIcmsProdutoEmpresa::taxaDoCampo(QWidget* C) const
{
    if (C == BaseIcms)
        return CampoIcms::BaseIcms;
    if (C == AliqIcmsEcf)
        return CampoIcms::AliqIcmsEcf;
    return CampoIcms::AliqIcms;
}

void TFCadIcmsProdutoEmpresa::BitBtnInclusaoClick()
{
    TEdicaoIcmsEmpresa::Entrada entrada;
    entrada.codEmpresa = CodEmpresa->text();
    entrada.codClasFis = CodClasFis->text();
    entrada.aliqIcms = AliqIcms->Value();
    entrada.baseIcms = BaseIcms->Value();
    entrada.aliqIcmsEcf = AliqIcmsEcf->Value();
    entrada.substituicao = CkSubstrb->isChecked();
    // The whole entry is checked here because a field left with Tab or the mouse never went
    // through the checks in TeclaEnter.
    if (const auto erro = edicao_.ChecaInclusao(entrada)) {
        // The casts give the conditional a common type, since QLineEdit* and TNumEdit* don't
        // convert to each other.
        QWidget* campo = erro->campo == CampoIcms::CodEmpresa   ? static_cast<QWidget*>(CodEmpresa)
                         : erro->campo == CampoIcms::CodClasFis ? static_cast<QWidget*>(CodClasFis)
                                                            : campoDaTaxa(erro->campo);
        recusa(erro->mensagem, campo);
        return;
    }
    edicao_.Incluir(entrada);
    preencherGrade();
    // Rebuilding the grid doesn't move the selection, so the last row is selected explicitly.
    DBGridIcmsFiliais->selectRow(DBGridIcmsFiliais->rowCount() - 1);
    limparEntrada();
    CodEmpresa->setFocus();
    avaliaExclusao();
}

void TFCadIcmsProdutoEmpresa::BtExcClick()
{
    const int linha = DBGridIcmsFiliais->currentRow();
    // currentRow is -1 when no cell is current, and that must not reach Excluir as an index.
    if (linha < 0 || edicao_.Linhas().empty())
        return;
    if (!TMessageUtil::Confirmar(u"Confirma a exclusão do ítem selecionado?"_s))
        return;
    edicao_.Excluir(linha);
    preencherGrade();
    avaliaExclusao();
}

void TFCadIcmsProdutoEmpresa::BtCancelarClick()
{
    limparEntrada();
    CodEmpresa->setFocus();
}

// Checks the focused field before Enter moves on. A refusal zeroes Tecla and returns false,
// skipping the base class, so the focus stays on the field that recusa selected. Empty codes pass
// here without a check.
bool TFCadIcmsProdutoEmpresa::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == CodEmpresa) {
        const QString codigo = CodEmpresa->text().trimmed();
        if (!codigo.isEmpty()) {
            // The edit is rewritten before the check, so the code that is checked is the one shown
            // and later read by the inclusion. The rewrite also fires textChanged, which brings
            // the lookup in line.
            CodEmpresa->setText(FStrZero(codigo, 2));
            if (recusa(edicao_.ChecaFilial(CodEmpresa->text()), CodEmpresa)) {
                Tecla = 0;
                return false;
            }
        }
    } else if (foco == CodClasFis) {
        const QString codigo = CodClasFis->text().trimmed();
        if (!codigo.isEmpty()) {
            CodClasFis->setText(FStrZero(codigo, 4));
            if (recusa(edicao_.ChecaClassificacao(CodClasFis->text()), CodClasFis)) {
                Tecla = 0;
                return false;
            }
        }
    } else if (foco == AliqIcms || foco == BaseIcms || foco == AliqIcmsEcf) {
        auto* taxa = static_cast<TNumEdit*>(foco);
        if (recusa(TEdicaoIcmsEmpresa::ChecaTaxa(taxaDoCampo(foco), taxa->Value()), taxa)) {
            Tecla = 0;
            return false;
        }
    } else if (foco == CkSubstrb) {
        // The checkbox ends the entry, so Enter goes straight to the inclusion button and the key
        // is used up here.
        BitBtnInclusao->setFocus();
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFCadIcmsProdutoEmpresa::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // A lookup entered with nothing chosen drops its list down (the
    // branches' on their first entry).
    if (Evento->type() == QEvent::FocusIn) {
        if (Objeto == MostraEmpresa && MostraEmpresa->currentIndex() < 0 && MostraEmpresa->count() > 0) {
            // Choosing the first branch also fills CodEmpresa through the index handler. The index
            // is then no longer negative, so the list won't drop down by itself again until the
            // entry is cleared.
            MostraEmpresa->setCurrentIndex(0);
            // Queued so that the popup opens once the focus change has been processed, not in the
            // middle of it.
            QMetaObject::invokeMethod(MostraEmpresa, &QComboBox::showPopup, Qt::QueuedConnection);
        } else if (Objeto == MostraClassific && CodClasFis->text().trimmed().isEmpty()) {
            QMetaObject::invokeMethod(MostraClassific, &QComboBox::showPopup, Qt::QueuedConnection);
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// With a lookup focused, the base class handling is skipped and Tecla keeps its value.
bool TFCadIcmsProdutoEmpresa::TeclaAcima(int& Tecla)
{
    if (qobject_cast<QComboBox*>(focusWidget()))
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

bool TFCadIcmsProdutoEmpresa::FormKeyDown(QKeyEvent* Evento)
{
    // Delete acts on a line only while the grid has the focus; in the edits it must keep erasing
    // text. On the grid the base class never sees the key, even when BtExc is disabled, and the
    // exclusion still asks for confirmation.
    if (Evento->key() == Qt::Key_Delete && focusWidget() == DBGridIcmsFiliais) {
        if (BtExc->isEnabled())
            BtExcClick();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}
