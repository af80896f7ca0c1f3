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

struct TCampoFicha {
    const char16_t* Nome;
    const char16_t* Rotulo;
    TTipoCampoFicha Tipo = TTipoCampoFicha::Texto;
    int Tamanho = 0;  // characters the box takes (0: any)
    QStringList Itens = {};
};

struct TGrupoFicha {
    const char16_t* Titulo;
    QList<TCampoFicha> Campos;
};

const QStringList kPaginasFichaDocumentos{
    u"(H) CARTEIRA DE HABILITAÇÃO"_s, u"(I ) CARTEIRA DE IDENTIDADE"_s,  u"(C) CARTEIRA PROFISSIONAL"_s,
    u"(P) PASSAPORTE"_s,              u"(R) REGISTRO CONSELHO CLASSE"_s, u"(E) REGISTRO DE ESTRANGEIRO"_s};
const QStringList kPaginasFichaDocumentosDev{u"Cart. de identidade"_s, u"Reg.de estrangeiro"_s,
                                             u"Passaporte"_s,          u"Cart. profissional"_s,
                                             u"Cart.de habilitação"_s, u"Regi.conselho classe"_s};
const QStringList kPaginasFichaCivil{u"(S) SOLTEIRO"_s, u"(C) CASADO"_s, u"(V) VIÚVO"_s, u"(D) DISQUITADO"_s,
                                     u"(O) OUTROS"_s};
const QStringList kPaginasFichaCivilDev{u"Solteiro"_s, u"Casado"_s, u"Viúvo"_s, u"Desquitado"_s, u"Outros"_s};
const QStringList kPaginasFichaResidencia{u"Própria"_s, u"Alugada"_s};
const QStringList kPaginasFichaTelefone{u"Comercial"_s, u"Residencial"_s, u"Recado"_s};

using T = TTipoCampoFicha;

const QList<TGrupoFicha> kPaginasFichaCliente{
    {u"Dados Pessoais - Cliente",
     {{u"NomeCli", u"Nome", T::Texto, 60},
      {u"Dt_Nascimento", u"Nascimento", T::Data},
      {u"CGCCPFCLI", u"CPF/CNPJ", T::Texto, 18},
      {u"RgCli", u"Documento", T::Texto, 18},
      {u"DOCUMENTOCLI", u"Tipo", T::Lista, 0, kPaginasFichaDocumentos},
      {u"EdTipoDoc", u"", T::Texto, 1},
      {u"ORGAOEMISSORCLI", u"Órgão emissor", T::Texto, 8},
      {u"UFCLI", u"UF", T::Texto, 2},
      {u"DtExpDocCli", u"Expedição", T::Data},
      {u"EstadoCivilCli", u"Estado civil", T::Lista, 0, kPaginasFichaCivil},
      {u"EdCivil", u"", T::Texto, 1},
      {u"NATURALIDADE", u"Naturalidade", T::Texto, 30},
      {u"NOMEMAECLI", u"Mãe", T::Texto, 60},
      {u"NOMEPAICLI", u"Pai", T::Texto, 60}}},
    {u"Dados Residenciais - Cliente",
     {{u"ENDERECORESCLI", u"Endereço", T::Texto, 59},
      {u"edtNumeroResCli", u"Número", T::Texto, 5},
      {u"BAIRRORESCLI", u"Bairro", T::Texto, 30},
      {u"UFRESCLI", u"UF", T::Texto, 2},
      {u"CODCIDADERESCLI", u"Cidade", T::Cidade},
      {u"CEPRESCLI", u"CEP", T::Texto, 8},
      {u"ANORESCLI", u"Anos", T::Texto, 3},
      {u"MESRESCLI", u"Meses", T::Texto, 2},
      {u"TipoResCli", u"Residência", T::Opcoes, 0, kPaginasFichaResidencia},
      {u"TELEFONECLI", u"Telefone", T::Texto, 15},
      {u"TIPOTELCLI", u"Tipo", T::Opcoes, 0, kPaginasFichaTelefone},
      {u"CELULARCLI", u"Celular", T::Texto, 15},
      {u"EMAILCLI", u"E-mail", T::Texto, 60}}},
    {u"Dados Profissionais",
     {{u"NOMEEMP", u"Empresa", T::Texto, 60},
      {u"CNPJEMP", u"CNPJ", T::Texto, 18},
      {u"TIPOSERVICOCLI", u"Setor", T::Opcoes, 0, {u"Pública"_s, u"Privada"_s}},
      {u"ENDERECOEMP", u"Endereço", T::Texto, 60},
      {u"BAIRROEMP", u"Bairro", T::Texto, 30},
      {u"UFEMP", u"UF", T::Texto, 2},
      {u"CODCIDADEEMP", u"Cidade", T::Cidade},
      {u"CEPEMP", u"CEP", T::Texto, 8},
      {u"TELEFONEEMP", u"Telefone", T::Texto, 15},
      {u"RAMALEMP", u"Ramal", T::Texto, 5},
      {u"DataAdmissao", u"Admissão", T::MesAno},
      {u"CARGOFUNCAOCLI", u"Cargo", T::Texto, 40},
      {u"RENDACLI", u"Renda", T::Texto, 15},
      {u"OUTRASRENDASCLI", u"Outras rendas", T::Texto, 15}}}};

const QList<TGrupoFicha> kPaginasFichaReferencias{
    {u"Referência pessoal - Cliente",
     {{u"NOMEREF1", u"Nome", T::Texto, 60},
      {u"TELEFONEREF1", u"Telefone", T::Texto, 15},
      {u"NOMEREF2", u"Nome", T::Texto, 60},
      {u"TELEFONEREF2", u"Telefone", T::Texto, 15}}},
    {u"Referência bancária - Cliente",
     {{u"NUMBANCOCLI", u"Banco", T::Texto, 10},
      {u"NOMEBANCOCLI", u"Nome", T::Texto, 40},
      {u"CODAGENCIACLI", u"Agência", T::Texto, 10},
      {u"CONTACLI", u"Conta", T::Texto, 10},
      {u"TIPOCONTACLI", u"Tipo", T::Texto, 1},
      {u"TempoContaCli", u"Cliente desde", T::MesAno},
      {u"TELAGENCIACLI", u"Telefone", T::Texto, 15}}},
    {u"Referência comercial",
     {{u"RefComercial1", u"1ª", T::Texto, 80},
      {u"RefComercial2", u"2ª", T::Texto, 80},
      {u"RefComercial3", u"3ª", T::Texto, 80}}}};

const QList<TGrupoFicha> kPaginasFichaConjuge{
    {u"Dados Pessoais - Cônjuge",
     {{u"NOMECON", u"Nome", T::Texto, 60},
      {u"CPFCON", u"CPF", T::Texto, 14},
      {u"RGCON", u"RG", T::Texto, 18},
      {u"ORGAOEMISSORCON", u"Órgão emissor", T::Texto, 8},
      {u"UFCON", u"UF", T::Lista},
      {u"DtExpRgCon", u"Expedição", T::Data},
      {u"DataNascimentoCon", u"Nascimento", T::Data}}},
    {u"Dados Profissionais - Cônjuge",
     {{u"NOMEEMPCON", u"Empresa", T::Texto, 60},
      {u"CNPJEMPCON", u"CNPJ", T::Texto, 14},
      {u"TipoServicoCon", u"Setor", T::Opcoes, 0, {u"Publica"_s, u"Privada"_s}},
      {u"CARGOFUNCAOCON", u"Cargo", T::Texto, 40},
      {u"TELEFONECON", u"Telefone", T::Texto, 15},
      {u"RAMALCON", u"Ramal", T::Texto, 5},
      {u"RENDACON", u"Renda", T::Texto, 15}}}};

const QList<TGrupoFicha> kPaginasFichaDevedor{
    {u"Dados Pessoais",
     {{u"NOMEDEV", u"Nome", T::Texto, 60},
      {u"CPFDEV", u"CPF", T::Texto, 14},
      {u"DataNascDev", u"Nascimento", T::Data},
      {u"TIPODOCUMENTODEV", u"Documento", T::Opcoes, 0, kPaginasFichaDocumentosDev},
      {u"DOCUMENTODEV", u"Número", T::Texto, 18},
      {u"ORGAOEMISSORDEV", u"Órgão emissor", T::Texto, 8},
      {u"UFDEV", u"UF", T::Lista},
      {u"DtExpDocDev", u"Expedição", T::Data},
      {u"EstadoCivilDev", u"Estado civil", T::Opcoes, 0, kPaginasFichaCivilDev},
      {u"NOMEMAEDEV", u"Mãe", T::Texto, 60}}},
    {u"Dados Residenciais",
     {{u"ENDERECORESDEV", u"Endereço", T::Texto, 60},
      {u"BAIRRORESDEV", u"Bairro", T::Texto, 30},
      {u"UFRESDEV", u"UF", T::Texto, 2},
      {u"CODCIDADEDEV", u"Cidade", T::Cidade},
      {u"CEPRESDEV", u"CEP", T::Texto, 8},
      {u"ANORESDEV", u"Anos", T::Texto, 3},
      {u"MESRESDEV", u"Meses", T::Texto, 2},
      {u"TIPORESIDENCIARESDEV", u"Residência", T::Opcoes, 0, kPaginasFichaResidencia},
      {u"TELEFONERESDEV", u"Telefone", T::Texto, 15},
      {u"TIPOTELRESDEV", u"Tipo", T::Opcoes, 0, kPaginasFichaTelefone},
      {u"CELULARDEV", u"Celular", T::Texto, 15}}},
    {u"Aposentadoria",
     {{u"NOBENEFICIO", u"Benefício", T::Texto, 20},
      {u"NOCARTAO", u"Cartão", T::Texto, 20},
      {u"BANCOBENEFICIO", u"Banco", T::Texto, 20}}}};

const QList<TGrupoFicha> kPaginasFichaBancoDevedor{
    {u"Referência Bancária",
     {{u"NUMBANCODEV", u"Banco", T::Texto, 10},
      {u"NOMEBANCODEV", u"Nome", T::Texto, 40},
      {u"CODAGENCIADEV", u"Agência", T::Texto, 10},
      {u"CONTADEV", u"Conta", T::Texto, 10},
      {u"TIPOCONTADEV", u"Tipo", T::Texto, 1},
      {u"TempoContaDev", u"Cliente desde", T::MesAno},
      {u"TELAGENCIADEV", u"Telefone", T::Texto, 15}}}};

}  // namespace

void TFFichaCadastral::montarPaginas(QTabWidget* Principal)
{
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };
    // A page of groups, scrolled when the window is smaller than they are.
    const auto pagina = [&](QTabWidget* Abas, const QString& Titulo, const QList<TGrupoFicha>& Grupos,
                            QWidget* Topo = nullptr) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        auto* corpo = new QWidget;
        auto* coluna = new QVBoxLayout(corpo);
        coluna->setContentsMargins(4, 4, 4, 4);
        coluna->setSpacing(4);
        if (Topo)
            coluna->addWidget(Topo);
        for (const TGrupoFicha& g : Grupos) {
            auto* grupo = new QGroupBox(QString::fromUtf16(g.Titulo), corpo);
            auto* grade = new QGridLayout(grupo);
            grade->setContentsMargins(4, 2, 4, 2);
            grade->setHorizontalSpacing(4);
            grade->setVerticalSpacing(2);
            int coluna2 = 0, linha = 0;
            for (const TCampoFicha& c : g.Campos) {
                const QString nome = QString::fromUtf16(c.Nome);
                QWidget* w = nullptr;
                switch (c.Tipo) {
                case T::Texto:
                case T::Data:
                case T::MesAno: {
                    auto* e = new QLineEdit(grupo);
                    if (c.Tamanho > 0)
                        e->setMaxLength(c.Tamanho);
                    if (c.Tipo == T::Data)
                        e->setInputMask(u"99/99/9999;_"_s);
                    else if (c.Tipo == T::MesAno)
                        e->setInputMask(u"99/9999;_"_s);
                    w = e;
                    break;
                }
                case T::Lista:
                case T::Cidade: {
                    auto* l = new QComboBox(grupo);
                    l->setEditable(c.Tipo == T::Cidade || c.Itens.isEmpty());
                    l->addItems(c.Itens);
                    l->setCurrentIndex(-1);
                    w = l;
                    break;
                }
                case T::Opcoes:
                    w = new TRadioGroup(QString(), c.Itens, static_cast<int>(std::min<qsizetype>(3, c.Itens.size())), grupo);
                    break;
                case T::Memo: {
                    auto* m = new QPlainTextEdit(grupo);
                    m->setTabChangesFocus(true);
                    w = m;
                    break;
                }
                }
                registra(w, nome);
                const QString rotulo = QString::fromUtf16(c.Rotulo);
                if (!rotulo.isEmpty() || coluna2 == 0)
                    grade->addWidget(new QLabel(rotulo, grupo), linha, coluna2);
                grade->addWidget(w, linha, coluna2 + 1);
                coluna2 += 2;
                if (coluna2 >= 6)
                    coluna2 = 0, ++linha;
            }
            coluna->addWidget(grupo);
        }
        coluna->addStretch(1);
        area->setWidget(corpo);
        Abas->addTab(area, Titulo);
    };

    // The customer's code, with the code box placed over it when asked.
    auto* topo = new QWidget;
    auto* linhaCodigo = new QHBoxLayout(topo);
    linhaCodigo->setContentsMargins(0, 0, 0, 0);
    linhaCodigo->addWidget(new QLabel(u"Código"_s, topo));
    auto* codigo = new QLineEdit(topo);
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    codigo->setFixedWidth(codigo->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    registra(codigo, u"CodCliente"_s);
    auto* pesq = new QLineEdit(topo);
    pesq->setMaxLength(8);
    pesq->setFixedWidth(codigo->width());
    pesq->hide();
    registra(pesq, u"PesqCliente"_s);
    linhaCodigo->addWidget(codigo);
    linhaCodigo->addWidget(pesq);
    linhaCodigo->addStretch(1);

    pagina(Principal, u"Cliente"_s, kPaginasFichaCliente, topo);

    pcCliente_ = new QTabWidget;
    registra(pcCliente_, u"PcCliente"_s);
    pagina(pcCliente_, u"Referências"_s, kPaginasFichaReferencias);
    pagina(pcCliente_, u"Cônjuge do Cliente"_s, kPaginasFichaConjuge);
    Principal->addTab(pcCliente_, u"Referência / Cônjuge"_s);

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
    memo->setTabChangesFocus(true);
    registra(memo, u"Observacao"_s);
    dentro->addWidget(memo);
    colunaObs->addWidget(grupoObs);
    Principal->addTab(obs, u"Observação"_s);
}
