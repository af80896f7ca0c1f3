// The tab "Gerais" of the billing parameters: numbering, invoice numbers,
// document types, the bank slip and the cash accounts.
#include "core/screens/controles_nomeados.h"
#include "core/screens/radio_group.h"
#include "registers/settings/regras_campos_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cash accounts are typed as "99.99.999"; the field keeps the digits.
const QString kAbaGeraisMascaraConta = u"99.99.999;_"_s;
// Shared by the three yes/no groups of this tab. The order matters, because a group's choice is
// known by its position: "Sim" is 0 and "Não" is 1.
const QStringList kAbaGeraisSimNao{u"Sim"_s, u"Não"_s};

// A field that takes only upper-case letters.
void abaGeraisMaiusculo(QLineEdit* Campo)
{
    // textEdited is emitted for the user's typing but not for setText, so the correction below
    // does not call this handler again, and values loaded by code stay as they are. With the field
    // as context object, the connection ends when the field is destroyed.
    QObject::connect(Campo, &QLineEdit::textEdited, Campo, [Campo](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            // setText moves the cursor to the end, so its place is kept and put back. Typing "s"
            // inside "NF" gives "NsF" with the cursor at 2; after the change to "NSF" it would
            // jump to 3, and the next letter would land in the wrong place.
            const int cursor = Campo->cursorPosition();
            Campo->setText(Texto.toUpper());
            Campo->setCursorPosition(cursor);
        }
    });
}

}  // namespace

// Builds the tab as two columns: numbering, document types and the port at the left, the bank slip
// and the cash accounts at the right. Controls are made by name through montagem_, which must
// exist already. The register buttons use regras_ only when clicked, and without a null test, so
// the engine must be set before the user can reach them.
QWidget* TFCdPaFa::montarAbaGerais()
{
    TMontagemCdPaFa& m = *montagem_;
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabGerais"_s);
    auto* colunas = new QHBoxLayout(pagina);
    colunas->setContentsMargins(4, 4, 4, 4);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    for (QVBoxLayout* c : {esquerda, direita}) {
        c->setSpacing(3);
        colunas->addLayout(c, 1);
    }

    // --- Numbering and invoice numbers
    auto* numerar = m.Grupo(u"NumerarPedAuto"_s, kAbaGeraisSimNao, 2);
    auto* validar = m.Grupo(u"ValidarEstoque"_s, kAbaGeraisSimNao, 2);
    auto* tipoNumRec = m.Grupo(u"TipoNumRec"_s, {u"Nota Fiscal"_s, u"Duplicata"_s}, 2);
    auto* liquida = m.Grupo(u"LiqDocRec"_s, {u"Gerar e liquidar"_s, u"Não liquidar"_s, u"Não gerar"_s}, 3);
    auto* linhaSimNao = new QHBoxLayout;
    linhaSimNao->addWidget(numerar);
    linhaSimNao->addWidget(validar);
    esquerda->addLayout(linhaSimNao);
    auto* nota = new QLabel(
        u"O parâmetro ao lado só funciona para Movimento de Entrada e Saída e Transferência de estoque !"_s);
    nota->setWordWrap(true);
    esquerda->addWidget(nota);
    esquerda->addWidget(tipoNumRec);
    esquerda->addWidget(liquida);
    for (TRadioGroup* g : {numerar, validar, tipoNumRec, liquida})
        m.LigarMudanca(g);

    auto* numeros = new QGridLayout;
    numeros->setVerticalSpacing(3);
    // The names are plain ASCII literals, turned into QString in the loop. The order of the
    // entries decides their place in the grid.
    const struct {
        const char* Nome;
        int Tamanho;
    } camposNumero[] = {{"ENumerNf", 9}, {"ENumerNFD", 9}, {"EdServico", 9}, {"NumerDp", 9}};
    int linha = 0;
    for (const auto& c : camposNumero) {
        const QString nome = QString::fromLatin1(c.Nome);
        auto* campo = m.Campo(nome, c.Tamanho, 90);
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two fields go on each grid row, each taking a label column and a field column. For linha
        // 3 (NumerDp) the row is 3 / 2 = 1, the label is in column (3 % 2) * 2 = 2 and the field
        // in column 3.
        numeros->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(nome), campo), linha / 2,
                           (linha % 2) * 2);
        numeros->addWidget(campo, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
    }
    // Columns 1 and 3 hold the fields and share the spare width equally.
    numeros->setColumnStretch(1, 1);
    numeros->setColumnStretch(3, 1);
    esquerda->addLayout(numeros);

    // --- Document types, each with its list and the register's button
    auto* documentos = new QGridLayout;
    documentos->setVerticalSpacing(2);
    // Each entry ties a code field to the list and the button shown beside it; the three names
    // must belong together.
    const struct {
        const char* Codigo;
        const char* Lista;
        const char* Botao;
    } tipos[] = {{"TipoDoctoNf", "MostraTipoDocNf", "SpeedButton1"},
                 {"TipoDoctoNfServ", "MostraTipoDocNfServ", "SpeedButton21"},
                 {"TipoDoctoPed", "MostraTipoDocPed", "SpeedButton2"}};
    // linha is reused and stands at 4 after the number fields, so it has to start again for the
    // new grid.
    linha = 0;
    for (const auto& t : tipos) {
        const QString codigo = QString::fromLatin1(t.Codigo);
        auto* campo = m.Campo(codigo, 2, 40);
        abaGeraisMaiusculo(campo);
        m.LigarCodigo(campo);
        auto* lista = m.Lista(QString::fromLatin1(t.Lista));
        m.LigarLista(lista);
        auto* botao = m.Botao(QString::fromLatin1(t.Botao), u"..."_s, 26);
        // A button that takes no focus leaves it in the field the user was in. The engines follow
        // the focus, so a click here does not count as leaving that field. Tab also skips the
        // button.
        botao->setFocusPolicy(Qt::NoFocus);
        // The three buttons open the same register.
        connect(botao, &QPushButton::clicked, this, [this] { protegido([this] { regras_->SpeedButton1Click(); }); });
        // An entry takes two rows: the caption across the three columns, then field, list and
        // button beneath it.
        documentos->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(codigo), campo), linha, 0, 1, 3);
        documentos->addWidget(campo, linha + 1, 0);
        documentos->addWidget(lista, linha + 1, 1);
        documentos->addWidget(botao, linha + 1, 2);
        linha += 2;
        // The check box belongs under the second type and takes one row of its own. The types
        // therefore start at rows 0, 2 and 5, with the box on row 4.
        if (codigo == u"TipoDoctoNfServ"_s) {
            auto* manter = m.Caixa(u"chManterTipoDoctoPed"_s);
            // QCheckBox does not wrap its text, so the line break is written into the caption to
            // keep the column narrow.
            manter->setText(u"Manter o tipo de documento do pedido importado ao emitir nota fiscal\n"
                            u"(Digitação/Emissão de Notas)"_s);
            m.LigarMudanca(manter);
            documentos->addWidget(manter, linha, 0, 1, 3);
            ++linha;
        }
    }
    documentos->setColumnStretch(1, 1);
    esquerda->addLayout(documentos);

    // --- Cash accounts
    auto* contas = new QGridLayout;
    contas->setVerticalSpacing(2);
    const struct {
        const char* Codigo;
        const char* Lista;
        const char* Botao;
    } contasCaixa[] = {{"CtaCxaVdVista", "MostraContaCxa", "SpeedButton4"},
                       {"CtaCxaVdPre", "MostraContaCxa2", "SpeedButton5"}};
    linha = 0;
    for (const auto& c : contasCaixa) {
        const QString codigo = QString::fromLatin1(c.Codigo);
        auto* campo = m.Campo(codigo, 0, 80);
        // The mask fixes the length and supplies the dots: the digits 1102003 show as 11.02.003.
        // text() returns the dots too, even for an empty field, so code that needs the bare digits
        // must read the field through Texto.
        campo->setInputMask(kAbaGeraisMascaraConta);
        m.LigarCodigo(campo);
        auto* lista = m.Lista(QString::fromLatin1(c.Lista));
        m.LigarLista(lista);
        auto* botao = m.Botao(QString::fromLatin1(c.Botao), u"+"_s, 26);
        botao->setFocusPolicy(Qt::NoFocus);
        // Both account buttons run the same engine method, which receives no argument telling
        // which of them was clicked.
        connect(botao, &QPushButton::clicked, this, [this] { protegido([this] { regras_->SpeedButton4Click(); }); });
        contas->addWidget(TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(codigo), campo), linha, 0, 1, 3);
        contas->addWidget(campo, linha + 1, 0);
        contas->addWidget(lista, linha + 1, 1);
        contas->addWidget(botao, linha + 1, 2);
        linha += 2;
    }
    contas->setColumnStretch(1, 1);
    // The accounts enter the right column first, but the bank slip is later inserted at index 0
    // and so stands above them.
    direita->addLayout(contas);

    auto* porta = m.Campo(u"EdPortaComunicacao"_s, 5, 60);
    porta->setToolTip(u"587"_s);
    esquerda->addLayout(m.Linha(u"EdPortaComunicacao"_s, porta));
    esquerda->addStretch(1);

    // --- Bank slip
    auto* boleto = new QGroupBox(u"Informações para impressão de boleto no Agrup Docs e NF"_s);
    auto* colunaBoleto = new QVBoxLayout(boleto);
    colunaBoleto->setSpacing(3);
    auto* porFilial = m.Caixa(u"chkUsaParamPorFilial"_s);
    m.LigarMudanca(porFilial);
    colunaBoleto->addWidget(porFilial);
    auto* gradeBoleto = new QGridLayout;
    gradeBoleto->setVerticalSpacing(2);
    const auto rotulo = [](const QString& Nome, QWidget* Campo) {
        return TMontagemCdPaFa::Rotulo(TMontagemCdPaFa::Legenda(Nome), Campo);
    };
    auto* banco = m.Campo(u"CodBanco"_s, 4, 46);
    m.LigarCodigo(banco);
    auto* listaBanco = m.Lista(u"MostraBanco"_s);
    m.LigarLista(listaBanco);
    // Field and list share one cell that spans columns 1 to 3, so the bank row is as wide as the
    // two pairs of columns under it.
    auto* linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(banco);
    linhaBanco->addWidget(listaBanco, 1);
    gradeBoleto->addWidget(rotulo(u"CodBanco"_s, banco), 0, 0);
    gradeBoleto->addLayout(linhaBanco, 0, 1, 1, 3);
    // The array has exactly one place for each name in the loop below, and the positions are used
    // afterwards: 0 MostraAgencia, 1 MostraConta, 2 MostraImpress. Another name needs a larger
    // array, or the loop writes past its end.
    QComboBox* listas[3] = {};
    int i = 0;
    for (const char* nome : {"MostraAgencia", "MostraConta", "MostraImpress"}) {
        listas[i] = m.Lista(QString::fromLatin1(nome), 0);
        listas[i]->setMinimumWidth(110);
        m.LigarLista(listas[i]);
        ++i;
    }
    gradeBoleto->addWidget(rotulo(u"MostraAgencia"_s, listas[0]), 1, 0);
    gradeBoleto->addWidget(listas[0], 1, 1);
    gradeBoleto->addWidget(rotulo(u"MostraConta"_s, listas[1]), 1, 2);
    gradeBoleto->addWidget(listas[1], 1, 3);
    auto* carteira = m.Campo(u"Carteira"_s, 3, 46);
    abaGeraisMaiusculo(carteira);
    auto* convenio = m.Campo(u"Convenio"_s, 16, 130);
    gradeBoleto->addWidget(rotulo(u"Carteira"_s, carteira), 2, 0);
    // The alignment holds this short field at the left of its column, which stretches.
    gradeBoleto->addWidget(carteira, 2, 1, Qt::AlignLeft);
    gradeBoleto->addWidget(rotulo(u"Convenio"_s, convenio), 2, 2);
    gradeBoleto->addWidget(convenio, 2, 3);
    gradeBoleto->addWidget(rotulo(u"MostraImpress"_s, listas[2]), 3, 0);
    gradeBoleto->addWidget(listas[2], 3, 1, 1, 3);
    gradeBoleto->setColumnStretch(1, 1);
    gradeBoleto->setColumnStretch(3, 1);
    colunaBoleto->addLayout(gradeBoleto);

    auto* aposFaturar = m.Grupo(u"ImpBoletaAposFaturar"_s, kAbaGeraisSimNao, 2);
    auto* tipoImpressao = m.Grupo(u"TIPOIMPBOLETA"_s, {u"Matricial"_s, u"Laser"_s}, 2);
    auto* linhaImpressao = new QHBoxLayout;
    linhaImpressao->addWidget(aposFaturar);
    linhaImpressao->addWidget(tipoImpressao);
    colunaBoleto->addLayout(linhaImpressao);
    auto* tipoBoleto = m.Grupo(u"ImpBoletaPP"_s, {u"Personalizado"_s, u"Padrão"_s, u"Carnê"_s}, 3);
    colunaBoleto->addWidget(tipoBoleto);
    auto* agrupar = m.Caixa(u"BoxAgruparBoletos"_s);
    colunaBoleto->addWidget(agrupar);
    auto* mensagem = m.Grupo(u"RgMensagem"_s, {u"Fixa"_s, u"Obs.Título"_s, u"Nº NF"_s, u"Nenhuma"_s}, 4);
    // Index 3 is "Nenhuma", the last of the four options counted from 0. It is set before the loop
    // below calls LigarMudanca, so this starting choice is not taken for a change by the user.
    mensagem->SetItemIndex(3);
    colunaBoleto->addWidget(mensagem);
    // The list mixes radio groups with a check box, so its element type has to be written out;
    // plain braces could not deduce a common type. porFilial is absent because it was connected
    // when it was made.
    for (QWidget* w : std::initializer_list<QWidget*>{aposFaturar, tipoImpressao, tipoBoleto, agrupar, mensagem})
        m.LigarMudanca(w);
    direita->insertWidget(0, boleto);
    direita->addStretch(1);
    return pagina;
}
