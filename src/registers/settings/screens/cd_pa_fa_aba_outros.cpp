// The tab "Outros" of the billing parameters: the product-search order, the
// series, sale-type, grade and movement switches, the card authorisation
// codes with their explanation panel, and the versions folder.
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "registers/settings/regras_campos_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The lock date as the parameters read and write it: "dd/mm/yyyy" with a
// blank for each digit not typed, "  /  /    " when empty.
const QString kAbaOutrosDataVazia = u"  /  /    "_s;
// Width of the versions-folder field when the downgrade button shares its row; without the button
// the field takes the wider value below.
constexpr int kAbaOutrosLarguraCaminho = 370;
constexpr int kAbaOutrosTamanhoCaminho = 250;  // VERSOESCAB.CAMINHOVERSOES
constexpr int kAbaOutrosLarguraCaminhoSemDowngrade = 500;

const QString kAbaOutrosExplicacaoObrigaPdv =
    u"Configuração do parâmetro \"Obrigar preenchimento no PDV/PV\"\n\n"
    "Marcado, o PDV e a pré-venda (PV) só concluem uma venda com cartão depois que os códigos de "
    "autorização da venda forem informados. Desmarcado, os códigos são pedidos, mas podem ficar em "
    "branco.\n\n"
    "O parâmetro fica disponível apenas com \"Solicitar códigos de autorização de vendas com cartão\" "
    "marcado."_s;

// Calls Acao when the list is dropped down (its popup appears).
class TAbaOutrosAoAbrirLista : public QObject {
public:
    // The list becomes the parent of the filter, so Qt deletes both together and callers can
    // create one with new and keep no pointer to it.
    TAbaOutrosAoAbrirLista(QComboBox* Lista, std::function<void()> Acao) : QObject(Lista), acao_(std::move(Acao))
    {
        // The filter sits on the popup's view, not on the combo box, because the box itself gets
        // its Show event when the page appears and not when the list drops down. A view set on the
        // list later would not be watched.
        Lista->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::Show)
            acao_();
        // False passes the event on, so the view still shows itself as usual. The action has
        // already run by then, which lets it refill the list before the view handles the event.
        return false;
    }

private:
    std::function<void()> acao_;
};

// A date field that keeps its separators: a digit typed overwrites the
// place at the cursor, Backspace and Delete blank theirs, and the text always
// reads ten characters, so that an empty one reads "  /  /    " (an edit
// with an input mask would read "//").
class TAbaOutrosCampoData : public QLineEdit {
public:
    TAbaOutrosCampoData()
    {
        // The limit is the ten characters of the blank date. Longer text given to setText is cut
        // before normalizar sees it, so "31/12/2024 10:00" arrives as "31/12/2024".
        setMaxLength(kAbaOutrosDataVazia.size());
        setText(kAbaOutrosDataVazia);
        // textChanged fires for text set by the program as well as for typing, so a value loaded
        // into the field is put in shape too. textEdited would miss it.
        connect(this, &QLineEdit::textChanged, this, [this] { normalizar(); });
    }

protected:
    // Handles here the keys that would insert or remove characters, because the base class would
    // shift the text and move the separators. Paste and digits go through digitar, cut through
    // apagarSelecao, Backspace and Delete through apagar; what remains goes to the base class.
    void keyPressEvent(QKeyEvent* Evento) override
    {
        if (Evento->matches(QKeySequence::Paste)) {
            // A paste is replayed digit by digit from the cursor, or from the start of the
            // selection, and everything else in it is skipped. "15/03/2024" pasted at place 0
            // fills all eight digit places, with digitar stepping over the separators; digits past
            // the last place are dropped.
            for (const QChar c : QGuiApplication::clipboard()->text())
                if (c.isDigit())
                    digitar(c);
            return;
        }
        // Tested before the Delete key below, since on some platforms Shift+Delete means cut and
        // would otherwise blank the places without copying them.
        if (Evento->matches(QKeySequence::Cut)) {
            // The copy has to come first: blanking rewrites the text, and that drops the
            // selection.
            copy();
            apagarSelecao();
            return;
        }
        if (Evento->key() == Qt::Key_Backspace || Evento->key() == Qt::Key_Delete) {
            apagar(Evento->key() == Qt::Key_Backspace);
            return;
        }
        const QString t = Evento->text();
        // A printable key that is not a digit is swallowed here, so a letter or a typed "/" leaves
        // the text alone. Keys with no text or with a control character, such as the arrows, go on
        // to the base class.
        if (!t.isEmpty() && t.at(0).isPrint()) {
            if (t.at(0).isDigit())
                digitar(t.at(0));
            return;
        }
        QLineEdit::keyPressEvent(Evento);
    }

private:
    // Places count from 0: in "15/03/2024" the separators stand at 2 and 5, the digits at 0, 1, 3,
    // 4 and 6 to 9.
    static bool separador(int Posicao) { return Posicao == 2 || Posicao == 5; }

    // Blanks the selected places; true when there was a selection.
    bool apagarSelecao()
    {
        if (!hasSelectedText())
            return false;
        QString t = text();
        const int inicio = selectionStart();
        // Separators inside the selection stay. With places 1 to 3 of "15/03/2024" selected the
        // result is "1 / 3/2024", and the cursor goes to place 1, where the next digit is written.
        for (int i = inicio; i < inicio + selectedText().size() && i < t.size(); ++i)
            if (!separador(i))
                t[i] = u' ';
        trocar(t, inicio);
        return true;
    }
    // Writes over one place and never lengthens the text. With the cursor at 1 in an empty field,
    // typing 5 gives " 5/  /    " and leaves the cursor at 3, past the separator.
    void digitar(QChar Digito)
    {
        // Must run before the cursor is read, because blanking a selection moves the cursor to its
        // start.
        apagarSelecao();
        int p = cursorPosition();
        if (separador(p))
            ++p;
        // With the cursor behind the last place there is nothing to overwrite, so the digit is
        // ignored; without this test the assignment below would write past the text.
        if (p >= kAbaOutrosDataVazia.size())
            return;
        QString t = text();
        t[p] = Digito;
        ++p;
        if (separador(p))
            ++p;
        trocar(t, p);
    }
    // Backspace blanks the place before the cursor and Delete the one at it; a selection takes
    // precedence over both. Next to a separator the step goes one place further: Backspace at 3
    // blanks place 1, Delete at 2 blanks place 3.
    void apagar(bool Atras)
    {
        if (apagarSelecao())
            return;
        int p = cursorPosition();
        if (Atras) {
            if (p == 0)
                return;
            --p;
            if (separador(p))
                --p;
        } else if (separador(p)) {
            ++p;
        }
        // Delete with the cursor at the end, place 10, stops here.
        if (p < 0 || p >= kAbaOutrosDataVazia.size())
            return;
        QString t = text();
        t[p] = u' ';
        // Backspace moves the cursor to the blanked place, while Delete leaves it where it was.
        // The position is read before trocar runs, and so before setText can move it.
        trocar(t, Atras ? p : cursorPosition());
    }
    // setText puts the cursor at the end, so the position is set after it. It emits textChanged
    // but not textEdited: code that wants to know about keys typed in this field has to listen to
    // textChanged.
    void trocar(const QString& Texto, int Cursor)
    {
        setText(Texto);
        setCursorPosition(Cursor);
    }
    // Any other text set or dropped in (a date without separators, a
    // cleared field): its digits in their places.
    void normalizar()
    {
        // Checks the shape only, a digit or a blank in each place, not the calendar: "99/99/2024"
        // and a half-typed date both pass and are left as they are.
        static const QRegularExpression forma(u"^[0-9 ]{2}/[0-9 ]{2}/[0-9 ]{4}$"_s);
        const QString t = text();
        // Setting the text below emits textChanged and calls this method again; the flag ends that
        // inner call at once.
        if (normalizando_ || forma.match(t).hasMatch())
            return;
        // Digits fill the blank date in the order they come, so "15032024" becomes "15/03/2024"
        // and a cleared field becomes the blank date. The source therefore needs the day first and
        // two digits each for day and month: "1/2/2024" would give "12/20/24  ".
        QString novo = kAbaOutrosDataVazia;
        int p = 0;
        for (const QChar c : t) {
            if (!c.isDigit())
                continue;
            if (separador(p))
                ++p;
            if (p >= novo.size())
                break;
            novo[p++] = c;
        }
        normalizando_ = true;
        // Read before setText moves the cursor to the end, and limited to the new text's length.
        const int cursor = qMin(cursorPosition(), novo.size());
        setText(novo);
        setCursorPosition(cursor);
        normalizando_ = false;
    }

    bool normalizando_ = false;
};

// Stretch 1 for each column makes the columns share the width evenly.
QVBoxLayout* abaOutrosColuna(QHBoxLayout* Colunas)
{
    auto* c = new QVBoxLayout;
    c->setSpacing(2);
    Colunas->addLayout(c, 1);
    return c;
}

}  // namespace

// Builds the page and returns it without a parent, so the caller takes it over. Controls are
// created through montagem_ under their names. Switches and radio groups report to mudou with that
// name, while sale-type fields and buttons call regras_. The handlers look at regras_ only when a
// signal arrives, so it may still be null while the page is built.
QWidget* TFCdPaFa::montarAbaOutros()
{
    TMontagemCdPaFa& m = *montagem_;
    auto* pagina = new QWidget;
    auto* geral = new QVBoxLayout(pagina);
    geral->setContentsMargins(6, 6, 6, 6);
    geral->setSpacing(4);
    auto* colunas = new QHBoxLayout;
    colunas->setSpacing(8);
    geral->addLayout(colunas);
    QVBoxLayout* esquerda = abaOutrosColuna(colunas);
    QVBoxLayout* meio = abaOutrosColuna(colunas);
    QVBoxLayout* direita = abaOutrosColuna(colunas);

    const auto caixa = [&](QBoxLayout* Destino, const QString& Nome) {
        QCheckBox* c = m.Caixa(Nome);
        // clicked comes from the user and not from setChecked, so filling the box from stored
        // values does not report a change. The name is captured by copy because the handler
        // outlives this method.
        connect(c, &QCheckBox::clicked, this, [this, Nome] { protegido([this, Nome] { mudou(Nome); }); });
        // A null destination means that the caller places the box itself, as the grids below do to
        // choose row, column and span.
        if (Destino)
            Destino->addWidget(c);
        return c;
    };
    const auto grupo = [&](QBoxLayout* Destino, const QString& Nome, const QStringList& Itens) {
        TRadioGroup* g = m.Grupo(Nome, Itens);
        // Each button is connected by itself, and clicked also fires on the button already chosen,
        // so mudou can run without the choice having changed.
        for (int i = 0; i < g->Count(); ++i)
            connect(g->Botao(i), &QRadioButton::clicked, this,
                    [this, Nome] { protegido([this, Nome] { mudou(Nome); }); });
        Destino->addWidget(g);
        return g;
    };
    // A sale-type code with its list of the active sale types.
    const auto tipoVenda = [&](QGridLayout* Grade, int Linha, const QString& Codigo, const QString& Lista) {
        QLineEdit* codigo = m.Campo(Codigo, 4, 46);
        QComboBox* lista = m.Lista(Lista, 130);
        TMontagemCdPaFa::Seguir(lista, codigo);
        Grade->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(Codigo), codigo), Linha, 0);
        Grade->addWidget(codigo, Linha, 1);
        Grade->addWidget(lista, Linha, 2);
        // textEdited is for typing only: a code written into the field with setText does not come
        // back here and call CodigoChange again.
        connect(codigo, &QLineEdit::textEdited, this, [this, Codigo] {
            protegido([this, Codigo] {
                if (regras_)
                    regras_->CodigoChange(Codigo);
            });
        });
        // activated fires when the user picks an item, even the current one, and not on
        // setCurrentIndex. Both rule calls hang on it, click before close-up, so closing the popup
        // without a choice triggers neither.
        connect(lista, &QComboBox::activated, this, [this, Lista] {
            protegido([this, Lista] {
                if (!regras_)
                    return;
                regras_->ListaClick(Lista);
                regras_->ListaCloseUp(Lista);
            });
        });
        new TAbaOutrosAoAbrirLista(lista, [this, Lista] {
            protegido([this, Lista] {
                if (regras_)
                    regras_->ListaDropDown(Lista);
            });
        });
    };
    const auto botao = [&](const QString& Nome, const QString& Texto, int Largura,
                           void (TRegrasCamposFaturamento::*Acao)()) {
        QPushButton* b = m.Botao(Nome, Texto, Largura);
        // The member pointer is applied to whatever regras_ holds at the moment of the click; with
        // none the click does nothing.
        connect(b, &QPushButton::clicked, this, [this, Acao] {
            protegido([this, Acao] {
                if (regras_)
                    ((*regras_).*Acao)();
            });
        });
        return b;
    };

    // --- Left: the product-search order, the series and what is sold.
    auto* ordem = new QGroupBox(u"Procurar Produto na Ordem"_s);
    auto* gradeOrdem = new QGridLayout(ordem);
    gradeOrdem->setContentsMargins(6, 4, 6, 4);
    gradeOrdem->setVerticalSpacing(2);
    gradeOrdem->addWidget(new QLabel(u"Para Determinar a Ordem"_s), 0, 0, 1, 6);
    gradeOrdem->addWidget(new QLabel(u"Informe 1 , 2 ou 3"_s), 1, 0, 1, 6);
    int coluna = 0;
    for (const QString& nome : {u"Codigo"_s, u"Referencia"_s, u"Fabricante"_s}) {
        QLineEdit* campo = m.Campo(nome, 1, 26);
        TMontagemCdPaFa::FiltrarTeclas(campo);
        // The counter moves once for the caption and once for the field, so captions land in
        // columns 0, 2 and 4 and fields in 1, 3 and 5. That is why the full-width rows span six
        // columns.
        gradeOrdem->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(nome), campo), 2, coluna++);
        gradeOrdem->addWidget(campo, 2, coluna++, Qt::AlignLeft);
    }
    // The last field's column takes the spare width; the left alignment above keeps that field
    // beside its caption.
    gradeOrdem->setColumnStretch(5, 1);
    gradeOrdem->addWidget(caixa(nullptr, u"GridRefRep"_s), 3, 0, 1, 6);
    esquerda->addWidget(ordem);

    caixa(esquerda, u"ControleSerie"_s);
    esquerda->addLayout(m.Linha(u"TamSer"_s, m.Campo(u"TamSer"_s, 0, 40)));
    caixa(esquerda, u"DataGarantia"_s);
    auto* gradeTv = new QGridLayout;
    tipoVenda(gradeTv, 0, u"CodTVenda"_s, u"MostraTVenda"_s);
    // Column 3 is empty and absorbs the spare width, which keeps code and list together at the
    // left.
    gradeTv->setColumnStretch(3, 1);
    esquerda->addLayout(gradeTv);
    for (const QString& nome :
         {u"ControleReceituario"_s, u"ckVendeAgrotoxicos"_s, u"ckSelfColor"_s, u"ckShotColor"_s})
        caixa(esquerda, nome);
    esquerda->addStretch(1);

    // --- Middle: branches, transfers and invoices.
    for (const QString& nome : {u"AbrirComboFiliais"_s, u"NumerarTransfAuto"_s, u"CkRepeteDocTransf"_s,
                                u"CkNopForaUF"_s, u"HabilitaCamposIntegCondPag"_s, u"PedirContaCxaF9Pdv"_s,
                                u"UtilizaAmbientes"_s, u"cbUsaLC"_s})
        caixa(meio, nome);
    // The box is fetched by name, so this has to follow the loop that creates it.
    controles_.Controle(u"PedirContaCxaF9Pdv"_s)->setToolTip(u"Pedir conta caixa com vendas a prazo."_s);
    meio->addStretch(1);

    // --- Right: the optical prescriptions and the panel of grids, which
    // takes the prescriptions' place when they are hidden.
    TMontagemCdPaFa::EmLinha(grupo(direita, u"rdgReceitasOftalmologicas"_s, {u"Cad. clientes"_s, u"PDV"_s}));
    auto* grades = new QFrame;
    grades->setFrameShape(QFrame::StyledPanel);
    auto* colunaGrades = new QVBoxLayout(grades);
    colunaGrades->setContentsMargins(6, 4, 6, 4);
    colunaGrades->setSpacing(2);
    caixa(colunaGrades, u"ControleGrade"_s);
    TMontagemCdPaFa::EmLinha(grupo(colunaGrades, u"rdgOrdenaGradePor"_s, {u"Código"_s, u"Descrição"_s}));
    grupo(colunaGrades, u"ConfGradeEntNF"_s,
          {u"Selecionar grade antes de lançar qtde"_s, u"Selecionar somente qtde"_s})
        ->SetItemIndex(1);
    direita->addWidget(grades);
    caixa(direita, u"chkUsarPreviewFastReport"_s);
    direita->addStretch(1);

    // --- Below the columns, two by two: the wider switches and fields.
    auto* abaixo = new QGridLayout;
    abaixo->setVerticalSpacing(2);
    abaixo->setHorizontalSpacing(12);
    geral->addLayout(abaixo);
    abaixo->addWidget(caixa(nullptr, u"ChkNaoPermiteLoteValDiferente"_s), 0, 0, 1, 2);
    abaixo->addWidget(caixa(nullptr, u"ckbUsaConcCartao"_s), 1, 0);
    abaixo->addWidget(caixa(nullptr, u"chkValidaFormaPgto"_s), 1, 1);
    auto* linhaObriga = new QHBoxLayout;
    caixa(linhaObriga, u"ckbObrigaPDV"_s);
    linhaObriga->addWidget(botao(u"BitBtn1"_s, u"?"_s, 24, &TRegrasCamposFaturamento::BitBtn1Click));
    linhaObriga->addStretch(1);
    abaixo->addLayout(linhaObriga, 2, 0);
    abaixo->addWidget(caixa(nullptr, u"ckREDF"_s), 2, 1);
    auto* gradeInterior = new QGridLayout;
    tipoVenda(gradeInterior, 0, u"CodTpVendaInterior"_s, u"MostraTpVendaInterior"_s);
    gradeInterior->setColumnStretch(3, 1);
    abaixo->addLayout(gradeInterior, 3, 0);
    auto* gradeOutras = new QGridLayout;
    tipoVenda(gradeOutras, 0, u"CodTpVendaOutras"_s, u"MostraTpVendaOutras"_s);
    gradeOutras->setColumnStretch(3, 1);
    abaixo->addLayout(gradeOutras, 3, 1);
    QLineEdit* dias = m.Campo(u"edtDiasBloqCancelamento"_s, 3, 40);
    QHBoxLayout* linhaDias = m.Linha(u"edtDiasBloqCancelamento"_s, dias);
    // Position 2 relies on the row beginning with its caption and its field, so that the unit
    // reads after the number.
    linhaDias->insertWidget(2, TMontagemCdPaFa::Rotulo(u"dia(s)"_s, dias));
    abaixo->addLayout(linhaDias, 4, 0);
    // Created here instead of through Campo because it needs the date class; Registrar enters it
    // under its name like the other controls.
    QLineEdit* data = m.Registrar(new TAbaOutrosCampoData, u"DtBloqueio"_s);
    data->setFixedWidth(80);
    abaixo->addLayout(m.Linha(u"DtBloqueio"_s, data), 4, 1);

    // Read once while the page is built, and the comparison is case-sensitive. It decides both the
    // width of the folder field and whether the downgrade button shows.
    const bool admin = ValoresLogin().UsuarioLogado == u"ADMIN"_s;
    auto* versoes = new QGroupBox(TMontagemCdPaFa::Legenda(u"edtCaminhoVersoes"_s));
    auto* linhaVersoes = new QHBoxLayout(versoes);
    linhaVersoes->setContentsMargins(6, 2, 6, 4);
    linhaVersoes->addWidget(
        m.Campo(u"edtCaminhoVersoes"_s, kAbaOutrosTamanhoCaminho,
                admin ? kAbaOutrosLarguraCaminho : kAbaOutrosLarguraCaminhoSemDowngrade));
    linhaVersoes->addWidget(
        botao(u"btnCaminhoVersoes"_s, u"..."_s, 25, &TRegrasCamposFaturamento::btnCaminhoVersoesClick));
    // The downgrade release is the administrator's.
    QPushButton* downgrade =
        botao(u"btnLiberaDownGrade"_s, u"Liberar Downgrade"_s, 0, &TRegrasCamposFaturamento::PLiberaDowngrade);
    linhaVersoes->addWidget(downgrade);
    // Comes after addWidget has given the button a parent, since setVisible(true) on a widget
    // without one opens it as a window of its own. For other users the button still exists under
    // its name, only hidden.
    downgrade->setVisible(admin);
    linhaVersoes->addStretch(1);
    QHBoxLayout* linhaLimite = new QHBoxLayout;
    TMontagemCdPaFa::EmLinha(grupo(linhaLimite, u"ChecaLimiteCliente"_s, {u"Não conferir"_s, u"Pedir senha"_s, u"Proibir"_s}));
    linhaLimite->addStretch(1);
    abaixo->addLayout(linhaLimite, 5, 0);
    abaixo->addWidget(versoes, 5, 1, Qt::AlignLeft);
    geral->addStretch(1);

    // The explanation of "Obrigar preenchimento no PDV/PV", over the page
    // while it is shown.
    auto* info = m.Registrar(new QFrame(pagina), u"PnlInfo"_s);
    info->setFrameShape(QFrame::Panel);
    info->setFrameShadow(QFrame::Raised);
    // A child widget does not paint its background by default; without this the controls
    // underneath would show through.
    info->setAutoFillBackground(true);
    info->setGeometry(176, 165, 460, 220);
    auto* colunaInfo = new QVBoxLayout(info);
    auto* texto = new QPlainTextEdit(kAbaOutrosExplicacaoObrigaPdv, info);
    texto->setReadOnly(true);
    colunaInfo->addWidget(texto, 1);
    auto* fechar = botao(u"BitBtn2"_s, u"Fechar"_s, 80, &TRegrasCamposFaturamento::BitBtn2Click);
    colunaInfo->addWidget(fechar, 0, Qt::AlignRight);
    // Hidden explicitly, because showing the page would otherwise show the panel with it. Raising
    // it puts it above its sibling controls for when it is shown.
    info->hide();
    info->raise();
    return pagina;
}
