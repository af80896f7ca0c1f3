/*
 * Builds and runs a modal form over a working copy of a walk-in customer, trabalho_. Exibir fills
 * the edits from the record it receives, and confirma replaces trabalho_ with what le reads once
 * bo_ accepts it. Enter drives the checks: an edit's returnPressed runs first and may set ficar_,
 * then the same key reaches keyPressEvent, which moves the focus or stays and resets the flag.
 * Code edits and their combos are kept in step by hand, because setting a text or an index from
 * code fires neither textEdited nor activated.
 */
#include "invoicing/dialogs/customer/screens/f_dados_cli_avulso.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

TFDadosCliAvulso::TFDadosCliAvulso(QWidget* Dono)
    : QDialog(Dono), bo_(std::make_unique<TDadosCliAvulsoBO>(TConexao::get()->GetConexao()))
{
    setObjectName(QStringLiteral("FDadosCliAvulso"));
    setWindowTitle(QStringLiteral("Dados do Cliente Avulso"));
    setFixedSize(520, 360);
    int y = 8;
    // Adds a caption and an edit on the current row and moves y down by 24. With Avanca false y
    // stays, so that a combo can be placed beside the edit; the caller then advances y itself.
    auto edit = [&](const QString& Rotulo, const QString& Nome, int Tamanho, int Largura, bool Avanca = true) {
        (new QLabel(Rotulo, this))->setGeometry(10, y + 2, 110, 18);
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setMaxLength(Tamanho);
        e->setGeometry(125, y, Largura, 21);
        if (Avanca)
            y += 24;
        return e;
    };
    Codigo = edit(QStringLiteral("* Opcional"), QStringLiteral("Codigo"), 8, 80);
    Codigo->setStyleSheet(QStringLiteral("background: #ffffc0"));
    Nome = edit(QStringLiteral("Nome"), QStringLiteral("Nome"), 60, 380);
    Endereco = edit(QStringLiteral("Endereco"), QStringLiteral("Endereco"), 60, 380);
    Numero = edit(QStringLiteral("Número"), QStringLiteral("Numero"), 5, 60);
    Bairro = edit(QStringLiteral("Bairro"), QStringLiteral("Bairro"), 30, 250);
    Telefone = edit(QStringLiteral("Telefone"), QStringLiteral("Telefone"), 16, 130);
    Estado = edit(QStringLiteral("Estado"), QStringLiteral("Estado"), 2, 40);
    CodCidade = edit(QStringLiteral("Cidade"), QStringLiteral("CodCidade"), 5, 60, false);
    MostraCidade = new QComboBox(this);
    MostraCidade->setObjectName(QStringLiteral("MostraCidade"));
    MostraCidade->setGeometry(190, y, 315, 21);
    y += 24;
    Cep = edit(QStringLiteral("CEP"), QStringLiteral("Cep"), 9, 90);
    // The mask leaves its hyphen in the text even with nothing typed: an empty field reads "-".
    // This is why the code elsewhere takes the digits of Cep before testing or storing it.
    Cep->setInputMask(QStringLiteral("99999-999;_"));
    CodTipoPes = edit(QStringLiteral("Tipo Pessoa"), QStringLiteral("CodTipoPes"), 1, 30, false);
    MostraTipoPes = new QComboBox(this);
    MostraTipoPes->setObjectName(QStringLiteral("MostraTipoPes"));
    MostraTipoPes->setGeometry(160, y, 120, 21);
    MostraTipoPes->addItems({QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")});
    y += 24;
    CGCCPF = edit(QStringLiteral("CPF/CNPJ"), QStringLiteral("CGCCPF"), 14, 150);
    InscEst = edit(QStringLiteral("Inscrição Estadual"), QStringLiteral("InscEst"), 15, 150);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    int x = 130;
    for (QPushButton* b : {BtOk, BtLimpar, BtSair}) {
        b->setObjectName(b == BtOk ? QStringLiteral("BtOk") : b == BtLimpar ? QStringLiteral("BtLimpar") : QStringLiteral("BtSair"));
        b->setGeometry(x, 325, 80, 25);
        // Buttons in a dialog are auto-default unless told otherwise, which lets Enter click the
        // focused one. Here Enter belongs to keyPressEvent, as the step to the next field.
        b->setAutoDefault(false);
        x += 90;
    }
    for (QLineEdit* e : {Nome, Endereco, Bairro, Estado, InscEst}) {
        // Replacing the text sends the cursor to the end, so it is done just when a lower-case
        // letter came in. The setText does not fire textEdited again, so the handler cannot call
        // itself.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            if (Texto != Texto.toUpper())
                e->setText(Texto.toUpper());
        });
    }
    // Only digits in the number.
    connect(Numero, &QLineEdit::textEdited, Numero, [this](const QString& Texto) {
        const QString digitos = FSomenteDigitos(Texto);
        if (digitos != Texto)
            Numero->setText(digitos);
    });
    // Ties a check to Enter in a field. A failed check puts the focus back and sets ficar_, which
    // stops keyPressEvent from moving on when the same key reaches it afterwards. Leaving by Tab
    // or mouse runs no check here; the record as a whole is checked by bo_ on OK.
    auto aoSair = [this](QLineEdit* Campo, std::function<bool()> Checa) {
        connect(Campo, &QLineEdit::returnPressed, this, [this, Campo, Checa] {
            if (!Checa()) {
                Campo->setFocus();
                ficar_ = true;
            }
        });
    };
    // Fills the form from a registered customer. An empty code passes, since the field is
    // optional; a code that brings no record keeps the focus and leaves the other fields as they
    // were.
    aoSair(Codigo, [this] {
        if (Codigo->text().trimmed().isEmpty())
            return true;
        const auto dados = bo_->DoCadastro(Codigo->text());
        if (!dados)
            return false;
        // The code is shown padded to 8 digits, so "123" becomes "00000123".
        Codigo->setText(FStrZero(Codigo->text().trimmed(), 8));
        TClienteAvulso d = *dados;
        // The form has no edit for the complement, so it is kept in trabalho_, where le picks it
        // up on OK.
        trabalho_.Complemento = d.Complemento;
        escreve(d);
        return true;
    });
    aoSair(Estado, [this] {
        QString uf = Estado->text();
        const bool ok = bo_->ValidaEstado(uf);
        // The check may change its argument, so the text goes back into the edit before
        // carregaCidades, which reads the state from there.
        Estado->setText(uf);
        if (ok)
            carregaCidades();
        return ok;
    });
    aoSair(CodCidade, [this] {
        QString cod = CodCidade->text();
        const bool ok = bo_->ValidaCidade(cod, false);
        CodCidade->setText(cod);
        // The combo holds the city codes as item data. A code that is not in the loaded list gives
        // -1, which leaves the combo with no selection.
        MostraCidade->setCurrentIndex(MostraCidade->findData(cod));
        return ok;
    });
    connect(CodCidade, &QLineEdit::textEdited, this,
            [this](const QString& Texto) { MostraCidade->setCurrentIndex(MostraCidade->findData(Texto)); });
    connect(MostraCidade, &QComboBox::activated, this,
            [this](int Indice) { CodCidade->setText(MostraCidade->itemData(Indice).toString()); });
    aoSair(CodTipoPes, [this] {
        const bool ok = TDadosCliAvulsoBO::ValidaTipoPessoa(CodTipoPes->text());
        const QString t = CodTipoPes->text().trimmed().toUpper();
        // Row 0 stands for F and row 1 for J, the order in which the items were added. A refused
        // type clears the selection.
        MostraTipoPes->setCurrentIndex(ok && t == QLatin1String("F") ? 0 : ok && t == QLatin1String("J") ? 1 : -1);
        return ok;
    });
    connect(MostraTipoPes, &QComboBox::activated, this,
            [this](int Indice) { CodTipoPes->setText(Indice == 1 ? QStringLiteral("J") : QStringLiteral("F")); });
    aoSair(CGCCPF, [this] {
        QString doc = CGCCPF->text();
        const bool ok = TDadosCliAvulsoBO::ValidaCgccpf(doc, CodTipoPes->text().trimmed().toUpper());
        // Written back on success and on failure alike, so the edit shows whatever the check left
        // in doc.
        CGCCPF->setText(doc);
        return ok;
    });
    aoSair(InscEst, [this] {
        QString uf = Estado->text();
        const bool ok = bo_->ValidaInscricao(InscEst->text(), CodTipoPes->text().trimmed().toUpper(), uf);
        Estado->setText(uf);
        return ok;
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { guardaDialogo([this] { confirma(); }); });
    connect(BtLimpar, &QPushButton::clicked, this, &TFDadosCliAvulso::limpa);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFDadosCliAvulso::~TFDadosCliAvulso() = default;

// Runs the dialog over Entrada and blocks until it closes. trabalho_ is set first because it
// carries the complement, which escreve cannot show; after OK it holds the accepted record, and on
// any other exit Saida is just Entrada again.
bool TFDadosCliAvulso::Exibir(const TClienteAvulso& Entrada, TClienteAvulso& Saida)
{
    trabalho_ = Entrada;
    escreve(Entrada);
    // A state without a city loads that state's cities at once, so the user can pick one without
    // passing through the state field. The list is not loaded if the state fails its check.
    if (!Entrada.Estado.trimmed().isEmpty() && Entrada.CodCidade.trimmed().isEmpty()) {
        QString uf = Entrada.Estado;
        if (bo_->ValidaEstado(uf))
            carregaCidades();
    }
    if (!Entrada.CodCidade.trimmed().isEmpty()) {
        QString cod = Entrada.CodCidade;
        if (bo_->ValidaCidade(cod, false))
            CodCidade->setText(cod);
        MostraCidade->setCurrentIndex(MostraCidade->findData(CodCidade->text()));
    }
    const bool ok = dialogoModal::executar(*this) == QDialog::Accepted;
    Saida = ok ? trabalho_ : Entrada;
    return ok;
}

void TFDadosCliAvulso::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Handles Enter, Up and Esc for the whole form. Line edits pass these keys on to the dialog, so
// this runs after any returnPressed check of the focused edit.
void TFDadosCliAvulso::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The type combo has no returnPressed, so its agreement with the typed code is checked
        // here. On a mismatch the focus goes to the code and the key ends there.
        if (focusWidget() == MostraTipoPes &&
            !TDadosCliAvulsoBO::ValidaListaTipoPessoa(CodTipoPes->text(), MostraTipoPes->currentText())) {
            CodTipoPes->setFocus();
            ficar_ = false;
            return;
        }
        if (!ficar_)
            focusNextChild();
        // The flag holds for one Enter. Left set, it would also block the next one, even after the
        // field had been corrected.
        ficar_ = false;
        return;
    case Qt::Key_Up:
        // With a list open, Up has to move inside the list, so the key is left to the default
        // handling.
        if (!MostraCidade->view()->isVisible() && !MostraTipoPes->view()->isVisible()) {
            focusPreviousChild();
            return;
        }
        break;
    case Qt::Key_Escape: {
        if (MostraCidade->view()->isVisible()) {
            MostraCidade->hidePopup();
            CodCidade->clear();
            CodCidade->setFocus();
            return;
        }
        // Esc works in two steps: with something in these fields it clears the form, and once they
        // are empty it closes the dialog. Numero is not counted because limpa keeps it; counting
        // it would stop Esc from ever closing a form that has a number.
        bool vazio = FSomenteDigitos(Cep->text()).isEmpty();
        for (QLineEdit* e : {Nome, Estado, Bairro, Telefone, CodCidade, CGCCPF, InscEst})
            vazio = vazio && e->text().isEmpty();
        if (vazio)
            reject();
        else
            limpa();
        return;
    }
    default:
        break;
    }
    QDialog::keyPressEvent(Evento);
}

// Reloads the combo for the state now in the edit. The city code is read beforehand so that the
// same city can be selected again in the new list.
void TFDadosCliAvulso::carregaCidades()
{
    const QString atual = CodCidade->text().trimmed();
    MostraCidade->clear();
    for (const auto& [codigo, nome] : bo_->Cidades(Estado->text().trimmed()))
        MostraCidade->addItem(nome, codigo);
    // Adding to an empty combo selects its first row by itself, so the index is set explicitly;
    // otherwise a city nobody chose would be shown.
    MostraCidade->setCurrentIndex(MostraCidade->findData(atual));
    // A typed city outside the state's list is dropped.
    if (!atual.isEmpty() && MostraCidade->currentIndex() < 0)
        CodCidade->clear();
}

// Puts a record into the edits. MostraCidade is not touched, so callers that need it in step set
// it themselves. The type combo is set here because setText does not trigger the handlers that
// follow typing.
void TFDadosCliAvulso::escreve(const TClienteAvulso& D)
{
    Nome->setText(D.Nome);
    Endereco->setText(D.Endereco);
    Numero->setText(D.Numero);
    Bairro->setText(D.Bairro);
    // An empty phone skips the formatter and stays empty.
    Telefone->setText(D.Telefone.isEmpty() ? QString() : FFormataTelefone(FSomenteDigitos(D.Telefone)));
    Estado->setText(D.Estado);
    CodCidade->setText(D.CodCidade);
    Cep->setText(D.Cep);
    CodTipoPes->setText(D.TipoPessoa);
    MostraTipoPes->setCurrentIndex(D.TipoPessoa == QLatin1String("F") ? 0 : D.TipoPessoa == QLatin1String("J") ? 1 : -1);
    CGCCPF->setText(D.CGCCPF);
    InscEst->setText(D.InscEst);
}

// Reads the form into a new record. Phone and texts are taken as shown, while postal code and
// document are reduced to digits: "12345-678" is stored as "12345678".
TClienteAvulso TFDadosCliAvulso::le() const
{
    TClienteAvulso d;
    d.Nome = Nome->text();
    d.Endereco = Endereco->text();
    d.Numero = Numero->text();
    d.Complemento = trabalho_.Complemento;
    d.Bairro = Bairro->text();
    d.Telefone = Telefone->text();
    d.Estado = Estado->text().trimmed();
    d.CodCidade = CodCidade->text().trimmed();
    d.Cep = FSomenteDigitos(Cep->text());
    d.TipoPessoa = CodTipoPes->text();
    d.CGCCPF = FSomenteDigitos(CGCCPF->text());
    d.InscEst = InscEst->text();
    return d;
}

// trabalho_ is left alone here, which is what preserves the complement.
void TFDadosCliAvulso::limpa()
{
    // The number and the set-aside complement stay.
    const QString numero = Numero->text();
    escreve({});
    Numero->setText(numero);
    Codigo->clear();
    MostraCidade->setCurrentIndex(-1);
    Codigo->setFocus();
}

// Accepts the form or sends the user to the field that failed. trabalho_ changes only on success,
// so after a refusal the user can correct and try again, or leave with the original record.
void TFDadosCliAvulso::confirma()
{
    TClienteAvulso d = le();
    const TCampoClienteAv falha = bo_->Confirma(d);
    if (falha != TCampoClienteAv::Nenhum) {
        // The checks work on d and may alter these three values, so the edits are refreshed to
        // show what was really judged.
        Estado->setText(d.Estado);
        CodCidade->setText(d.CodCidade);
        CGCCPF->setText(d.CGCCPF);
        // A field without a case of its own falls to CodTipoPes, so a new refusal in bo_ needs a
        // case here to focus the right edit.
        QWidget* campo = falha == TCampoClienteAv::Nome        ? static_cast<QWidget*>(Nome)
                         : falha == TCampoClienteAv::NumeroNfe ? Numero
                         : falha == TCampoClienteAv::Endereco  ? Endereco
                         : falha == TCampoClienteAv::Estado    ? Estado
                         : falha == TCampoClienteAv::CodCidade ? CodCidade
                         : falha == TCampoClienteAv::Cgccpf    ? CGCCPF
                         : falha == TCampoClienteAv::InscEst   ? InscEst
                                                               : CodTipoPes;
        campo->setFocus();
        return;
    }
    // Stored before accept, because Exibir reads trabalho_ as soon as the modal loop ends.
    trabalho_ = d;
    accept();
}
