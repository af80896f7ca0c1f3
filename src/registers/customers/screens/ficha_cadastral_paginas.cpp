/*
 * Builds the tabbed pages of the customer sheet from constant tables, so adding or moving an
 * ordinary field is a change of data, not of layout code. Each table holds titled groups, and each
 * group an ordered list of fields with a name, label, kind, length limit and choices. One local
 * helper turns a table into a scrollable tab, creating the widget that fits each field's kind and
 * placing it in a grid. Each field is then registered by name in the screen's shared control
 * registry. The code row at the top and the free-text notes page are built by hand, but register
 * their inputs the same way.
 */
#include "core/screens/radio_group.h"
#include "registers/customers/screens/ficha_cadastral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// How a field of the sheet is edited.
enum class TTipoCampoFicha { Texto, Data, MesAno, Lista, Cidade, Opcoes, Memo };

// One field of a group, as plain data. The fields are filled by position in the tables, so a
// member inserted or moved here shifts the meaning of the existing rows.
struct TCampoFicha {
    // Becomes the widget's object name. The customer, spouse and debtor fields all go into the
    // same controles_, so their names have to differ: the UF box is UFCLI, UFCON or UFDEV
    // depending on the person.
    const char16_t* Nome;
    // An empty label marks a box that belongs to the field before it, as EdTipoDoc does after
    // DOCUMENTOCLI.
    const char16_t* Rotulo;
    TTipoCampoFicha Tipo = TTipoCampoFicha::Texto;
    int Tamanho = 0;  // characters the box takes (0: any)
    // Choices for Lista and Opcoes, in index order. A Lista left without choices becomes a combo
    // box that can be typed in.
    QStringList Itens = {};
};

// A titled frame and its fields. The order of Campos decides the grid position, and also the order
// of creation, which Qt follows for the Tab key by default.
struct TGrupoFicha {
    const char16_t* Titulo;
    QList<TCampoFicha> Campos;
};

// These lists must stay above the tables that use them: constants in one source file are
// initialised in order of definition, and a table built earlier would copy an empty list. A
// choice's position is its index, so reordering the entries changes what an index means.
const QStringList kPaginasFichaDocumentos{
    u"(H) CARTEIRA DE HABILITAÇÃO"_s, u"(I ) CARTEIRA DE IDENTIDADE"_s,  u"(C) CARTEIRA PROFISSIONAL"_s,
    u"(P) PASSAPORTE"_s,              u"(R) REGISTRO CONSELHO CLASSE"_s, u"(E) REGISTRO DE ESTRANGEIRO"_s};
// Not the same order as the customer's list: index 0 is the identity card here, but the driving
// licence there. An index can't be carried from one list to the other.
const QStringList kPaginasFichaDocumentosDev{u"Cart. de identidade"_s, u"Reg.de estrangeiro"_s,
                                             u"Passaporte"_s,          u"Cart. profissional"_s,
                                             u"Cart.de habilitação"_s, u"Regi.conselho classe"_s};
// Same order as the debtor's list below, so an index means the same status in both; only the
// wording differs.
const QStringList kPaginasFichaCivil{u"(S) SOLTEIRO"_s, u"(C) CASADO"_s, u"(V) VIÚVO"_s, u"(D) DISQUITADO"_s,
                                     u"(O) OUTROS"_s};
const QStringList kPaginasFichaCivilDev{u"Solteiro"_s, u"Casado"_s, u"Viúvo"_s, u"Desquitado"_s, u"Outros"_s};
const QStringList kPaginasFichaResidencia{u"Própria"_s, u"Alugada"_s};
const QStringList kPaginasFichaTelefone{u"Comercial"_s, u"Residencial"_s, u"Recado"_s};


// Length limits count punctuation too: the 18 of CGCCPFCLI is exactly a CNPJ written
// 00.000.000/0000-00, while the 8 of CEPRESCLI leaves room for the digits alone.
const QList<TGrupoFicha> kPaginasFichaCliente{
    {u"Dados Pessoais - Cliente",
     {{u"NomeCli", u"Nome", TTipoCampoFicha::Texto, 60},
      {u"Dt_Nascimento", u"Nascimento", TTipoCampoFicha::Data},
      {u"CGCCPFCLI", u"CPF/CNPJ", TTipoCampoFicha::Texto, 18},
      {u"RgCli", u"Documento", TTipoCampoFicha::Texto, 18},
      {u"DOCUMENTOCLI", u"Tipo", TTipoCampoFicha::Lista, 0, kPaginasFichaDocumentos},
      {u"EdTipoDoc", u"", TTipoCampoFicha::Texto, 1},
      {u"ORGAOEMISSORCLI", u"Órgão emissor", TTipoCampoFicha::Texto, 8},
      {u"UFCLI", u"UF", TTipoCampoFicha::Texto, 2},
      {u"DtExpDocCli", u"Expedição", TTipoCampoFicha::Data},
      {u"EstadoCivilCli", u"Estado civil", TTipoCampoFicha::Lista, 0, kPaginasFichaCivil},
      {u"EdCivil", u"", TTipoCampoFicha::Texto, 1},
      {u"NATURALIDADE", u"Naturalidade", TTipoCampoFicha::Texto, 30},
      {u"NOMEMAECLI", u"Mãe", TTipoCampoFicha::Texto, 60},
      {u"NOMEPAICLI", u"Pai", TTipoCampoFicha::Texto, 60}}},
    {u"Dados Residenciais - Cliente",
     {{u"ENDERECORESCLI", u"Endereço", TTipoCampoFicha::Texto, 59},
      {u"edtNumeroResCli", u"Número", TTipoCampoFicha::Texto, 5},
      {u"BAIRRORESCLI", u"Bairro", TTipoCampoFicha::Texto, 30},
      {u"UFRESCLI", u"UF", TTipoCampoFicha::Texto, 2},
      {u"CODCIDADERESCLI", u"Cidade", TTipoCampoFicha::Cidade},
      {u"CEPRESCLI", u"CEP", TTipoCampoFicha::Texto, 8},
      {u"ANORESCLI", u"Anos", TTipoCampoFicha::Texto, 3},
      {u"MESRESCLI", u"Meses", TTipoCampoFicha::Texto, 2},
      {u"TipoResCli", u"Residência", TTipoCampoFicha::Opcoes, 0, kPaginasFichaResidencia},
      {u"TELEFONECLI", u"Telefone", TTipoCampoFicha::Texto, 15},
      {u"TIPOTELCLI", u"Tipo", TTipoCampoFicha::Opcoes, 0, kPaginasFichaTelefone},
      {u"CELULARCLI", u"Celular", TTipoCampoFicha::Texto, 15},
      {u"EMAILCLI", u"E-mail", TTipoCampoFicha::Texto, 60}}},
    {u"Dados Profissionais",
     {{u"NOMEEMP", u"Empresa", TTipoCampoFicha::Texto, 60},
      {u"CNPJEMP", u"CNPJ", TTipoCampoFicha::Texto, 18},
      {u"TIPOSERVICOCLI", u"Setor", TTipoCampoFicha::Opcoes, 0, {u"Pública"_s, u"Privada"_s}},
      {u"ENDERECOEMP", u"Endereço", TTipoCampoFicha::Texto, 60},
      {u"BAIRROEMP", u"Bairro", TTipoCampoFicha::Texto, 30},
      {u"UFEMP", u"UF", TTipoCampoFicha::Texto, 2},
      {u"CODCIDADEEMP", u"Cidade", TTipoCampoFicha::Cidade},
      {u"CEPEMP", u"CEP", TTipoCampoFicha::Texto, 8},
      {u"TELEFONEEMP", u"Telefone", TTipoCampoFicha::Texto, 15},
      {u"RAMALEMP", u"Ramal", TTipoCampoFicha::Texto, 5},
      {u"DataAdmissao", u"Admissão", TTipoCampoFicha::MesAno},
      {u"CARGOFUNCAOCLI", u"Cargo", TTipoCampoFicha::Texto, 40},
      {u"RENDACLI", u"Renda", TTipoCampoFicha::Texto, 15},
      {u"OUTRASRENDASCLI", u"Outras rendas", TTipoCampoFicha::Texto, 15}}}};

const QList<TGrupoFicha> kPaginasFichaReferencias{
    {u"Referência pessoal - Cliente",
     {{u"NOMEREF1", u"Nome", TTipoCampoFicha::Texto, 60},
      {u"TELEFONEREF1", u"Telefone", TTipoCampoFicha::Texto, 15},
      {u"NOMEREF2", u"Nome", TTipoCampoFicha::Texto, 60},
      {u"TELEFONEREF2", u"Telefone", TTipoCampoFicha::Texto, 15}}},
    {u"Referência bancária - Cliente",
     {{u"NUMBANCOCLI", u"Banco", TTipoCampoFicha::Texto, 10},
      {u"NOMEBANCOCLI", u"Nome", TTipoCampoFicha::Texto, 40},
      {u"CODAGENCIACLI", u"Agência", TTipoCampoFicha::Texto, 10},
      {u"CONTACLI", u"Conta", TTipoCampoFicha::Texto, 10},
      {u"TIPOCONTACLI", u"Tipo", TTipoCampoFicha::Texto, 1},
      {u"TempoContaCli", u"Cliente desde", TTipoCampoFicha::MesAno},
      {u"TELAGENCIACLI", u"Telefone", TTipoCampoFicha::Texto, 15}}},
    {u"Referência comercial",
     {{u"RefComercial1", u"1ª", TTipoCampoFicha::Texto, 80},
      {u"RefComercial2", u"2ª", TTipoCampoFicha::Texto, 80},
      {u"RefComercial3", u"3ª", TTipoCampoFicha::Texto, 80}}}};

// UFCON has no choices here, so it is built as an editable combo box, unlike the two-character
// text box used for UFCLI.
const QList<TGrupoFicha> kPaginasFichaConjuge{
    {u"Dados Pessoais - Cônjuge",
     {{u"NOMECON", u"Nome", TTipoCampoFicha::Texto, 60},
      {u"CPFCON", u"CPF", TTipoCampoFicha::Texto, 14},
      {u"RGCON", u"RG", TTipoCampoFicha::Texto, 18},
      {u"ORGAOEMISSORCON", u"Órgão emissor", TTipoCampoFicha::Texto, 8},
      {u"UFCON", u"UF", TTipoCampoFicha::Lista},
      {u"DtExpRgCon", u"Expedição", TTipoCampoFicha::Data},
      {u"DataNascimentoCon", u"Nascimento", TTipoCampoFicha::Data}}},
    {u"Dados Profissionais - Cônjuge",
     {{u"NOMEEMPCON", u"Empresa", TTipoCampoFicha::Texto, 60},
      {u"CNPJEMPCON", u"CNPJ", TTipoCampoFicha::Texto, 14},
      {u"TipoServicoCon", u"Setor", TTipoCampoFicha::Opcoes, 0, {u"Publica"_s, u"Privada"_s}},
      {u"CARGOFUNCAOCON", u"Cargo", TTipoCampoFicha::Texto, 40},
      {u"TELEFONECON", u"Telefone", TTipoCampoFicha::Texto, 15},
      {u"RAMALCON", u"Ramal", TTipoCampoFicha::Texto, 5},
      {u"RENDACON", u"Renda", TTipoCampoFicha::Texto, 15}}}};

const QList<TGrupoFicha> kPaginasFichaDevedor{
    {u"Dados Pessoais",
     {{u"NOMEDEV", u"Nome", TTipoCampoFicha::Texto, 60},
      {u"CPFDEV", u"CPF", TTipoCampoFicha::Texto, 14},
      {u"DataNascDev", u"Nascimento", TTipoCampoFicha::Data},
      {u"TIPODOCUMENTODEV", u"Documento", TTipoCampoFicha::Opcoes, 0, kPaginasFichaDocumentosDev},
      {u"DOCUMENTODEV", u"Número", TTipoCampoFicha::Texto, 18},
      {u"ORGAOEMISSORDEV", u"Órgão emissor", TTipoCampoFicha::Texto, 8},
      {u"UFDEV", u"UF", TTipoCampoFicha::Lista},
      {u"DtExpDocDev", u"Expedição", TTipoCampoFicha::Data},
      {u"EstadoCivilDev", u"Estado civil", TTipoCampoFicha::Opcoes, 0, kPaginasFichaCivilDev},
      {u"NOMEMAEDEV", u"Mãe", TTipoCampoFicha::Texto, 60}}},
    {u"Dados Residenciais",
     {{u"ENDERECORESDEV", u"Endereço", TTipoCampoFicha::Texto, 60},
      {u"BAIRRORESDEV", u"Bairro", TTipoCampoFicha::Texto, 30},
      {u"UFRESDEV", u"UF", TTipoCampoFicha::Texto, 2},
      {u"CODCIDADEDEV", u"Cidade", TTipoCampoFicha::Cidade},
      {u"CEPRESDEV", u"CEP", TTipoCampoFicha::Texto, 8},
      {u"ANORESDEV", u"Anos", TTipoCampoFicha::Texto, 3},
      {u"MESRESDEV", u"Meses", TTipoCampoFicha::Texto, 2},
      {u"TIPORESIDENCIARESDEV", u"Residência", TTipoCampoFicha::Opcoes, 0, kPaginasFichaResidencia},
      {u"TELEFONERESDEV", u"Telefone", TTipoCampoFicha::Texto, 15},
      {u"TIPOTELRESDEV", u"Tipo", TTipoCampoFicha::Opcoes, 0, kPaginasFichaTelefone},
      {u"CELULARDEV", u"Celular", TTipoCampoFicha::Texto, 15}}},
    {u"Aposentadoria",
     {{u"NOBENEFICIO", u"Benefício", TTipoCampoFicha::Texto, 20},
      {u"NOCARTAO", u"Cartão", TTipoCampoFicha::Texto, 20},
      {u"BANCOBENEFICIO", u"Banco", TTipoCampoFicha::Texto, 20}}}};

// Kept apart from the table above because it fills a second inner tab of the debtor's page.
const QList<TGrupoFicha> kPaginasFichaBancoDevedor{
    {u"Referência Bancária",
     {{u"NUMBANCODEV", u"Banco", TTipoCampoFicha::Texto, 10},
      {u"NOMEBANCODEV", u"Nome", TTipoCampoFicha::Texto, 40},
      {u"CODAGENCIADEV", u"Agência", TTipoCampoFicha::Texto, 10},
      {u"CONTADEV", u"Conta", TTipoCampoFicha::Texto, 10},
      {u"TIPOCONTADEV", u"Tipo", TTipoCampoFicha::Texto, 1},
      {u"TempoContaDev", u"Cliente desde", TTipoCampoFicha::MesAno},
      {u"TELAGENCIADEV", u"Telefone", TTipoCampoFicha::Texto, 15}}}};

}  // namespace

// Meant to run once per screen, with a valid Principal: a second call would add the pages again,
// register the same names twice and make pcCliente_ and pcDevedor_ point to the newer tabs. The
// widgets end up owned by Principal through Qt's parent chain; the members only borrow them.
void TFFichaCadastral::montarPaginas(QTabWidget* Principal)
{
    // The name is set before registering because Registrar receives only the widget, so the object
    // name is the one place it can be read from.
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };
    // A page of groups, scrolled when the window is smaller than they are.
    const auto pagina = [&](QTabWidget* Abas, const QString& Titulo, const QList<TGrupoFicha>& Grupos,
                            QWidget* Topo = nullptr) {
        auto* area = new QScrollArea;
        // Lets the body widen with the window; otherwise it would stay at its own preferred size
        // inside the scroll area.
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        auto* corpo = new QWidget;
        auto* coluna = new QVBoxLayout(corpo);
        coluna->setContentsMargins(4, 4, 4, 4);
        coluna->setSpacing(4);
        // Topo arrives without a parent; adding it to the layout hands it to corpo. Only the
        // customer's page passes one.
        if (Topo)
            coluna->addWidget(Topo);
        for (const TGrupoFicha& g : Grupos) {
            auto* grupo = new QGroupBox(QString::fromUtf16(g.Titulo), corpo);
            auto* grade = new QGridLayout(grupo);
            grade->setContentsMargins(4, 2, 4, 2);
            grade->setHorizontalSpacing(4);
            grade->setVerticalSpacing(2);
            // Each field takes two grid columns, label then widget, so coluna2 goes 0, 2, 4 and
            // wraps. The fifth field of a group, for example, gets linha 1, with its label in
            // column 2 and its widget in column 3.
            int coluna2 = 0, linha = 0;
            for (const TCampoFicha& c : g.Campos) {
                const QString nome = QString::fromUtf16(c.Nome);
                QWidget* w = nullptr;
                switch (c.Tipo) {
                case TTipoCampoFicha::Texto:
                case TTipoCampoFicha::Data:
                case TTipoCampoFicha::MesAno: {
                    auto* e = new QLineEdit(grupo);
                    // Zero has to skip the call, since a maximum length of 0 would let nothing be
                    // typed.
                    if (c.Tamanho > 0)
                        e->setMaxLength(c.Tamanho);
                    // With a mask the separators are part of the text: Qt returns "//" for an
                    // untouched date, not an empty string. Code that tests for a blank date must
                    // allow for that.
                    if (c.Tipo == TTipoCampoFicha::Data)
                        e->setInputMask(u"99/99/9999;_"_s);
                    else if (c.Tipo == TTipoCampoFicha::MesAno)
                        e->setInputMask(u"99/9999;_"_s);
                    w = e;
                    break;
                }
                case TTipoCampoFicha::Lista:
                case TTipoCampoFicha::Cidade: {
                    auto* l = new QComboBox(grupo);
                    // Cities are always editable, and the tables give them no choices, so they
                    // start empty. DOCUMENTOCLI and EstadoCivilCli have choices and accept only
                    // those.
                    l->setEditable(c.Tipo == TTipoCampoFicha::Cidade || c.Itens.isEmpty());
                    l->addItems(c.Itens);
                    // Adding items to an empty combo box selects the first one. Clearing the
                    // selection keeps an untouched field from looking like a choice of item 0.
                    l->setCurrentIndex(-1);
                    w = l;
                    break;
                }
                case TTipoCampoFicha::Opcoes:
                    // The number passed is capped at three: 2 for the two residence choices, 3 for
                    // the six document kinds. The minimum is taken in qsizetype, the type of
                    // size(), and then narrowed to int.
                    w = new TRadioGroup(QString(), c.Itens, static_cast<int>(std::min<qsizetype>(3, c.Itens.size())), grupo);
                    break;
                case TTipoCampoFicha::Memo: {
                    auto* m = new QPlainTextEdit(grupo);
                    m->setTabChangesFocus(true);
                    w = m;
                    break;
                }
                }
                registra(w, nome);
                const QString rotulo = QString::fromUtf16(c.Rotulo);
                // An unlabelled box in the middle of a row gets no label widget: EdTipoDoc, the
                // sixth field, leaves column 4 empty and sits in column 5.
                if (!rotulo.isEmpty() || coluna2 == 0)
                    grade->addWidget(new QLabel(rotulo, grupo), linha, coluna2);
                grade->addWidget(w, linha, coluna2 + 1);
                coluna2 += 2;
                // Six columns make a row of three fields. The next group starts again at zero,
                // since the counters belong to the group.
                if (coluna2 >= 6)
                    coluna2 = 0, ++linha;
            }
            coluna->addWidget(grupo);
        }
        // Takes up the spare height, so the groups stay at the top instead of spreading over a
        // tall window.
        coluna->addStretch(1);
        // Done after the body has its layout: Qt requires the layout to be in place before
        // setWidget, or the contents may not show.
        area->setWidget(corpo);
        Abas->addTab(area, Titulo);
    };

    // The customer's code, with the code box placed over it when asked.
    auto* topo = new QWidget;
    auto* linhaCodigo = new QHBoxLayout(topo);
    linhaCodigo->setContentsMargins(0, 0, 0, 0);
    linhaCodigo->addWidget(new QLabel(u"Código"_s, topo));
    auto* codigo = new QLineEdit(topo);
    // Read-only and without focus, so neither Tab nor a click stops here; the code can be set only
    // by the program.
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    // Room for eight digits in the current font plus 16 pixels for frame and margins. It must come
    // before pesq copies the width below.
    codigo->setFixedWidth(codigo->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    registra(codigo, u"CodCliente"_s);
    auto* pesq = new QLineEdit(topo);
    pesq->setMaxLength(8);
    pesq->setFixedWidth(codigo->width());
    // A hidden widget takes no room in the layout, so only codigo is seen at first. The explicit
    // hide also holds when the window itself is shown; pesq appears only once something shows it.
    pesq->hide();
    registra(pesq, u"PesqCliente"_s);
    linhaCodigo->addWidget(codigo);
    linhaCodigo->addWidget(pesq);
    linhaCodigo->addStretch(1);

    // Tabs are numbered in the order they are added. With Principal empty on entry, Cliente is 0,
    // the reference and spouse page 1, the debtor 2 and the notes 3, so moving these blocks
    // changes the page numbers.
    pagina(Principal, u"Cliente"_s, kPaginasFichaCliente, topo);

    // An inner set of tabs with its own numbering: references 0, spouse 1. It is registered like a
    // field, so it can be looked up by name as well as through the member.
    pcCliente_ = new QTabWidget;
    registra(pcCliente_, u"PcCliente"_s);
    pagina(pcCliente_, u"Referências"_s, kPaginasFichaReferencias);
    pagina(pcCliente_, u"Cônjuge do Cliente"_s, kPaginasFichaConjuge);
    Principal->addTab(pcCliente_, u"Referência / Cônjuge"_s);

    // Same arrangement for the debtor: personal data, residence and benefit on inner tab 0, bank
    // reference on 1.
    pcDevedor_ = new QTabWidget;
    registra(pcDevedor_, u"PcDevedor"_s);
    pagina(pcDevedor_, u"Dados do Devedor Solidário"_s, kPaginasFichaDevedor);
    pagina(pcDevedor_, u"Referências"_s, kPaginasFichaBancoDevedor);
    Principal->addTab(pcDevedor_, u"Devedor Solidário/Aposentadoria"_s);

    auto* obs = new QWidget;
    auto* colunaObs = new QVBoxLayout(obs);
    auto* grupoObs = new QGroupBox(u"Observação"_s, obs);
    auto* dentro = new QVBoxLayout(grupoObs);
    auto* memo = new QPlainTextEdit(grupoObs);
    // Tab leaves the notes box instead of typing a tab character, so moving by keyboard works as
    // in the other fields.
    memo->setTabChangesFocus(true);
    registra(memo, u"Observacao"_s);
    dentro->addWidget(memo);
    colunaObs->addWidget(grupoObs);
    Principal->addTab(obs, u"Observação"_s);
}
