/*
 * Keeps the registration sheets that are open, moves their values to and from the screen, and
 * saves them together with the customer they belong to. A sheet is a hash from column name to
 * value; fichas_ holds the list and corrente_ the index of the one in use, -1 for none. The tables
 * below pair columns with controls and serve both directions: PAtribuiCampos fills the screen,
 * copiarDaTela reads it back. Gravar runs that reading and the writes in one transaction, in which
 * the customer may be found, created or updated, and only then replaces the sheet in memory.
 */
#include "registers/customers/armazenamento_ficha_cadastral.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/ficha_cadastral_dao.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/customers/consultas_checagens_ficha.h"
#include "registers/customers/consultas_ficha_cadastral.h"
#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The backslashes make the punctuation literal: the eleven digits 12345678901 show as
// 123.456.789-01.
const QString fichaArmMascaraCpf = u"!999\\.999\\.999\\-99;0"_s;
const QString fichaArmMascaraCnpj = u"!99\\.999\\.999\\/9999\\-99;0"_s;
const QString fichaArmFormatoValor = u"#,##0.00"_s;

// The boxes that follow their column as they are typed: column, control.
struct TFichaArmCampo {
    // Plain UTF-16 pointers let the tables be constexpr; fichaArmNome turns them into the QString
    // the hash and the view expect.
    const char16_t* Coluna;
    const char16_t* Controle;
};
// One row serves both loading and saving. The two names may differ in case alone, as NOMECLI and
// NomeCli do, and hash lookups are case-sensitive, so each must be spelled exactly.
constexpr TFichaArmCampo fichaArmTextos[] = {
    {u"NOMECLI", u"NomeCli"},
    {u"RGCLI", u"RgCli"},
    {u"ORGAOEMISSORCLI", u"ORGAOEMISSORCLI"},
    {u"UFCLI", u"UFCLI"},
    {u"NOMEMAECLI", u"NOMEMAECLI"},
    {u"NOMEPAICLI", u"NOMEPAICLI"},
    {u"NATURALIDADE", u"NATURALIDADE"},
    {u"ENDERECORESCLI", u"ENDERECORESCLI"},
    {u"BAIRRORESCLI", u"BAIRRORESCLI"},
    {u"UFRESCLI", u"UFRESCLI"},
    {u"CODCIDADERESCLI", u"CODCIDADERESCLI"},
    {u"CEPRESCLI", u"CEPRESCLI"},
    {u"EMAILCLI", u"EMAILCLI"},
    {u"NOMEEMP", u"NOMEEMP"},
    {u"ENDERECOEMP", u"ENDERECOEMP"},
    {u"BAIRROEMP", u"BAIRROEMP"},
    {u"UFEMP", u"UFEMP"},
    {u"CODCIDADEEMP", u"CODCIDADEEMP"},
    {u"CEPEMP", u"CEPEMP"},
    {u"RAMALEMP", u"RAMALEMP"},
    {u"CARGOFUNCAOCLI", u"CARGOFUNCAOCLI"},
    {u"NOMEREF1", u"NOMEREF1"},
    {u"NOMEREF2", u"NOMEREF2"},
    {u"NUMBANCOCLI", u"NUMBANCOCLI"},
    {u"NOMEBANCOCLI", u"NOMEBANCOCLI"},
    {u"CODAGENCIACLI", u"CODAGENCIACLI"},
    {u"CONTACLI", u"CONTACLI"},
    {u"TIPOCONTACLI", u"TIPOCONTACLI"},
    {u"NOMECON", u"NOMECON"},
    {u"RGCON", u"RGCON"},
    {u"ORGAOEMISSORCON", u"ORGAOEMISSORCON"},
    {u"UFCON", u"UFCON"},
    {u"NOMEEMPCON", u"NOMEEMPCON"},
    {u"CARGOFUNCAOCON", u"CARGOFUNCAOCON"},
    {u"RAMALCON", u"RAMALCON"},
    {u"NOMEDEV", u"NOMEDEV"},
    {u"NOMEMAEDEV", u"NOMEMAEDEV"},
    {u"DOCUMENTODEV", u"DOCUMENTODEV"},
    {u"ORGAOEMISSORDEV", u"ORGAOEMISSORDEV"},
    {u"UFDEV", u"UFDEV"},
    {u"ENDERECORESDEV", u"ENDERECORESDEV"},
    {u"BAIRRORESDEV", u"BAIRRORESDEV"},
    {u"UFRESDEV", u"UFRESDEV"},
    {u"CODCIDADEDEV", u"CODCIDADEDEV"},
    {u"CEPRESDEV", u"CEPRESDEV"},
    {u"NUMBANCODEV", u"NUMBANCODEV"},
    {u"NOMEBANCODEV", u"NOMEBANCODEV"},
    {u"CODAGENCIADEV", u"CODAGENCIADEV"},
    {u"CONTADEV", u"CONTADEV"},
    {u"TIPOCONTADEV", u"TIPOCONTADEV"},
    {u"TELAGENCIADEV", u"TELAGENCIADEV"},
    {u"NOBENEFICIO", u"NOBENEFICIO"},
    {u"NOCARTAO", u"NOCARTAO"},
    {u"BANCOBENEFICIO", u"BANCOBENEFICIO"},
};
// Whole numbers, in controls that bear the column's name. Text that is not an integer is saved as
// null.
constexpr const char16_t* fichaArmInteiros[] = {u"ANORESCLI", u"MESRESCLI", u"ANORESDEV", u"MESRESDEV"};
// Amounts, shown with two decimals through fichaArmFormatoValor and read back with FValorTexto.
constexpr const char16_t* fichaArmValores[] = {u"RENDACLI", u"OUTRASRENDASCLI", u"RENDACON"};
constexpr TFichaArmCampo fichaArmDatas[] = {
    {u"DATANASCIMENTOCLI", u"Dt_Nascimento"}, {u"DTEXPDOCCLI", u"DtExpDocCli"},
    {u"DATANASCIMENTOCON", u"DataNascimentoCon"}, {u"DTEXPRGCON", u"DtExpRgCon"},
    {u"DATANASCIMENTODEV", u"DataNascDev"},   {u"DTEXPDOCDEV", u"DtExpDocDev"},
};
// Numbers kept as digits and shown in their masked boxes.
constexpr const char16_t* fichaArmDocumentos[] = {u"CNPJEMP", u"CPFCON", u"CNPJEMPCON", u"CPFDEV"};
// Phones are kept as digits only and laid out by FFormataTelefone when shown.
constexpr const char16_t* fichaArmTelefones[] = {u"TELEFONECLI",  u"CELULARCLI",   u"TELEFONEEMP",
                                                 u"TELAGENCIACLI", u"TELEFONEREF1", u"TELEFONEREF2",
                                                 u"TELEFONECON",  u"CELULARDEV",   u"TELEFONERESDEV"};
constexpr TFichaArmCampo fichaArmMemorandos[] = {
    {u"REFCOMERCIAL1", u"RefComercial1"},
    {u"REFCOMERCIAL2", u"RefComercial2"},
    {u"REFCOMERCIAL3", u"RefComercial3"},
    {u"OBSERVACAO", u"Observacao"},
};
// Option groups and lists whose choice is stored as a code: column,
// control, the code of each option in order.
struct TFichaArmOpcao {
    const char16_t* Coluna;
    const char16_t* Controle;
    // A code's position here is the index of its option in the control. In "SCVDO" index 2 is
    // stored as "V", and a stored "V" selects index 2 again.
    const char16_t* Codigos;
};
// The codes follow the order of the options on the screen. Reordering one side without the other
// would change what the rows already stored mean.
constexpr TFichaArmOpcao fichaArmOpcoes[] = {
    {u"DOCUMENTOCLI", u"DOCUMENTOCLI", u"123456"},
    {u"ESTADOCIVILCLI", u"EstadoCivilCli", u"SCVDO"},
    {u"TIPORESIDENCIARESCLI", u"TipoResCli", u"PA"},
    {u"TIPOTELCLI", u"TIPOTELCLI", u"123"},
    {u"TIPOSERVICOCLI", u"TIPOSERVICOCLI", u"PR"},
    {u"TIPOSERVICOCON", u"TipoServicoCon", u"PR"},
    {u"TIPODOCUMENTODEV", u"TIPODOCUMENTODEV", u"123456"},
    {u"ESTADOCIVILDEV", u"EstadoCivilDev", u"SCVDO"},
    {u"TIPORESIDENCIARESDEV", u"TIPORESIDENCIARESDEV", u"PA"},
    // The third option ("Recado") is stored as "R".
    {u"TIPOTELRESDEV", u"TIPOTELRESDEV", u"PAR"},
};
// The letters of the customer's document list, in its order.
const QString fichaArmLetrasDocumento = u"HICPRE"_s;

// The search grid's columns, in its order.
constexpr const char16_t* fichaArmColunasPesquisa[] = {
    u"CODCLIENTE",     u"CODFICHA",        u"NOMECLI",        u"DATANASCIMENTOCLI", u"CGCCPFCLI",
    u"DOCUMENTOCLI",   u"ORGAOEMISSORCLI", u"UFCLI",          u"ESTADOCIVILCLI",    u"NOMEMAECLI",
    u"ENDERECORESCLI", u"BAIRRORESCLI",    u"CEPRESCLI",      u"TIPORESIDENCIARESCLI", u"TELEFONECLI",
    u"CELULARCLI",     u"EMAILCLI",        u"NOMEEMP",        u"TELEFONEEMP",       u"RAMALEMP",
    u"DATAADMISSAOCLI", u"CARGOFUNCAOCLI", u"RENDACLI",       u"OUTRASRENDASCLI",   u"NOMECON",
    u"CPFCON",
};

inline QString fichaArmNome(const char16_t* Nome)
{
    return QString::fromUtf16(Nome);
}

// A null or missing value becomes an empty string, and blanks around the text are dropped, so
// padded columns compare equal to their bare codes.
QString fichaArmTexto(const QVariant& Valor)
{
    if (!Valor.isValid() || Valor.isNull())
        return {};
    return db::comoTexto(Valor).trimmed();
}

// A stored date as the date boxes show it ("dd/mm/yyyy"); empty for none.
QString fichaArmData(const QVariant& Valor)
{
    if (!Valor.isValid() || Valor.isNull())
        return {};
    const QDate d = Valor.metaType().id() == QMetaType::QDateTime ? Valor.toDateTime().date() : Valor.toDate();
    // Years up to 1899 count as no date. This covers 30/12/1899, the zero of Delphi's date type,
    // which would otherwise show as a real date.
    if (!d.isValid() || d.year() <= 1899)
        return {};
    return d.toString(u"dd/MM/yyyy"_s);
}

// A date box's typed date; null when the box is blank.
QVariant fichaArmDataDaTela(const QString& Texto)
{
    // An untouched box may still hold the mask's slashes, so it counts as blank when it has no
    // digits.
    if (FSomenteDigitos(Texto).isEmpty())
        return {};
    const QDate d = QDate::fromString(Texto.trimmed(), u"dd/MM/yyyy"_s);
    // Text that is no calendar date, such as 31/02/2020, gives the same null as a blank box.
    return d.isValid() ? QVariant(d) : QVariant();
}

// An empty box is stored as null, so a field never filled and a field cleared look alike in the
// row.
QVariant fichaArmNuloSeVazio(const QString& Texto)
{
    return Texto.isEmpty() ? QVariant() : QVariant(Texto);
}

// A null amount stays blank on the screen, so an income not given is not shown as zero.
QString fichaArmValorNaTela(const QVariant& Valor)
{
    if (!Valor.isValid() || Valor.isNull())
        return {};
    return formatarMascara(fichaArmFormatoValor, Valor.toDouble());
}

}  // namespace

TArmazenamentoFichaCadastral::TArmazenamentoFichaCadastral(IVisaoFichaCadastral& Visao,
                                                           TEstadoFichaCadastral& Estado,
                                                           TCustomConnection* Conexao)
    : visaoFicha_(Visao), estado_(Estado), conexao_(Conexao)
{
}

const QStringList& TArmazenamentoFichaCadastral::ItensDocumentoCli()
{
    // The order has to match both the codes "123456" and the letters "HICPRE". The third item, the
    // professional card, is stored as "3" and shows "C" in EdTipoDoc.
    static const QStringList itens = {
        u"(H) CARTEIRA DE HABILITAÇÃO"_s,  u"(I ) CARTEIRA DE IDENTIDADE"_s, u"(C) CARTEIRA PROFISSIONAL"_s,
        u"(P) PASSAPORTE"_s,               u"(R) REGISTRO CONSELHO CLASSE"_s, u"(E) REGISTRO DE ESTRANGEIRO"_s,
    };
    return itens;
}

const QStringList& TArmazenamentoFichaCadastral::ItensEstadoCivilCli()
{
    // Same order as the codes "SCVDO" of ESTADOCIVILCLI.
    static const QStringList itens = {u"(S) SOLTEIRO"_s, u"(C) CASADO"_s, u"(V) VIÚVO"_s, u"(D) DISQUITADO"_s,
                                      u"(O) OUTROS"_s};
    return itens;
}

const QStringList& TArmazenamentoFichaCadastral::OpcoesDocumentoDev()
{
    // The order differs from ItensDocumentoCli although both store "1" to "6": "1" is the identity
    // card here and the driving licence there. The two lists are therefore not interchangeable.
    static const QStringList itens = {u"Cart. de identidade"_s, u"Reg.de estrangeiro"_s,  u"Passaporte"_s,
                                      u"Cart. profissional"_s,  u"Cart.de habilitação"_s, u"Regi.conselho classe"_s};
    return itens;
}

const QStringList& TArmazenamentoFichaCadastral::OpcoesEstadoCivilDev()
{
    // Same order as the codes "SCVDO" of ESTADOCIVILDEV.
    static const QStringList itens = {u"Solteiro"_s, u"Casado"_s, u"Viúvo"_s, u"Desquitado"_s, u"Outros"_s};
    return itens;
}

QHash<QString, QVariant>* TArmazenamentoFichaCadastral::atual()
{
    // The pointer leads into fichas_, so it must not be used after the list is replaced or a sheet
    // is removed. An index of -1 or past the end gives null.
    return corrente_ >= 0 && corrente_ < fichas_.size() ? &fichas_[corrente_] : nullptr;
}

const QHash<QString, QVariant>* TArmazenamentoFichaCadastral::atual() const
{
    return corrente_ >= 0 && corrente_ < fichas_.size() ? &fichas_[corrente_] : nullptr;
}

QHash<QString, QVariant> TArmazenamentoFichaCadastral::Ficha() const
{
    // The caller gets a copy, empty when no sheet is open, so changing it does not touch the open
    // sheet.
    const auto* f = atual();
    return f ? *f : QHash<QString, QVariant>();
}

// ------------------------------------------------------------ open sheets

void TArmazenamentoFichaCadastral::PNovaFicha()
{
    // The number is drawn by the save, in its transaction: two inclusions
    // started together never get the same one.
    fichas_ = {QHash<QString, QVariant>()};
    // The one empty sheet takes the place of whatever was open, and nova_ makes Gravar insert it.
    // The link to a customer is cleared too, which is why VincularCliente sets its code only after
    // calling this.
    corrente_ = 0;
    nova_ = true;
    editando_ = false;
    codigoDoCadastro_.clear();
}

bool TArmazenamentoFichaCadastral::AbrirFichasCliente(const QString& CodCliente)
{
    FecharFichas();
    // The code is filled with zeros to 8 characters, the form FCadastraCliente gives new codes:
    // "123" looks for "00000123".
    fichas_ = TConsultasFichaCadastral(conexao_).FichasDoCliente(FStrZero(CodCliente, 8));
    corrente_ = fichas_.isEmpty() ? -1 : 0;
    return !fichas_.isEmpty();
}

bool TArmazenamentoFichaCadastral::TemFicha() const
{
    return atual() != nullptr;
}

void TArmazenamentoFichaCadastral::EditarFicha()
{
    // Only a stored sheet goes into edit; a new one stays an insertion.
    if (atual() && !nova_)
        editando_ = true;
}

void TArmazenamentoFichaCadastral::FecharFichas()
{
    // Everything that describes the open sheets is reset together. The search rows are left as
    // they are; Pesquisar renews them.
    fichas_.clear();
    corrente_ = -1;
    nova_ = false;
    editando_ = false;
    codigoDoCadastro_.clear();
}

bool TArmazenamentoFichaCadastral::Pesquisar(const QString& Prefixo)
{
    FecharFichas();
    fichas_ = TConsultasFichaCadastral(conexao_).Pesquisar(Prefixo.trimmed());
    corrente_ = fichas_.isEmpty() ? -1 : 0;
    linhasPesquisa_.clear();
    // One grid row is built for each sheet, in the same order, because SelecionarLinhaPesquisa
    // uses the grid's row number as an index into fichas_.
    for (const auto& f : std::as_const(fichas_)) {
        QStringList linha;
        for (const char16_t* c : fichaArmColunasPesquisa) {
            const QString coluna = fichaArmNome(c);
            // Only the birth date is laid out as a date. DATAADMISSAOCLI holds month and year
            // digits, not a date, so it goes through as text.
            if (coluna.startsWith(u"DATANASCIMENTO"_s))
                linha << fichaArmData(f.value(coluna));
            else if (coluna == u"RENDACLI"_s || coluna == u"OUTRASRENDASCLI"_s)
                linha << fichaArmValorNaTela(f.value(coluna));
            else
                linha << fichaArmTexto(f.value(coluna));
        }
        linhasPesquisa_ << linha;
    }
    return !fichas_.isEmpty();
}

QList<QStringList> TArmazenamentoFichaCadastral::LinhasPesquisa() const
{
    return linhasPesquisa_;
}

void TArmazenamentoFichaCadastral::SelecionarLinhaPesquisa(int Linha)
{
    // A row outside the list leaves the current sheet as it was. A valid one ends any insertion or
    // edit, so a later Gravar updates the chosen sheet.
    if (Linha >= 0 && Linha < fichas_.size()) {
        corrente_ = Linha;
        nova_ = false;
        editando_ = false;
    }
}

// ------------------------------------------------------ sheet -> controls

void TArmazenamentoFichaCadastral::PAtribuiCampos()
{
    const auto* f = atual();
    if (!f)
        return;
    const QHash<QString, QVariant>& r = *f;

    visaoFicha_.DefinirTexto(u"CodCliente"_s, fichaArmTexto(r.value(u"CODCLIENTE"_s)));
    for (const auto& c : fichaArmTextos)
        visaoFicha_.DefinirTexto(fichaArmNome(c.Controle), fichaArmTexto(r.value(fichaArmNome(c.Coluna))));
    for (const char16_t* c : fichaArmInteiros)
        visaoFicha_.DefinirTexto(fichaArmNome(c), fichaArmTexto(r.value(fichaArmNome(c))));
    for (const char16_t* c : fichaArmValores)
        visaoFicha_.DefinirTexto(fichaArmNome(c), fichaArmValorNaTela(r.value(fichaArmNome(c))));

    for (const auto& c : fichaArmDatas)
        visaoFicha_.DefinirTexto(fichaArmNome(c.Controle), fichaArmData(r.value(fichaArmNome(c.Coluna))));
    visaoFicha_.DefinirTexto(u"edtNumeroResCli"_s, fichaArmTexto(r.value(u"NUMERORESCLI"_s)));
    // The admission is stored as month and year without the slash, so "032015" is shown as
    // "03/2015". A lone "/" counts as blank.
    const QString admissao = fichaArmTexto(r.value(u"DATAADMISSAOCLI"_s));
    visaoFicha_.DefinirTexto(u"DataAdmissao"_s, admissao.isEmpty() || admissao == u"/"_s
                                               ? QString()
                                               : admissao.left(2) + u'/' + admissao.mid(2, 4));
    visaoFicha_.DefinirTexto(u"TempoContaCli"_s, fichaArmTexto(r.value(u"TEMPOCONTACLI"_s)));
    visaoFicha_.DefinirTexto(u"TempoContaDev"_s, fichaArmTexto(r.value(u"TEMPOCONTADEV"_s)));
    const QString cgcCpf = fichaArmTexto(r.value(u"CGCCPFCLI"_s));
    // The mask is set before the text so that the number is laid out by the right one. Eleven
    // digits take the CPF mask; any other length, an empty number included, takes the CNPJ mask.
    visaoFicha_.DefinirMascara(u"CGCCPFCLI"_s, cgcCpf.size() == 11 ? fichaArmMascaraCpf : fichaArmMascaraCnpj);
    visaoFicha_.DefinirTexto(u"CGCCPFCLI"_s, cgcCpf);

    // A code outside the options (null included) leaves the control as it
    // was.
    for (const auto& o : fichaArmOpcoes) {
        const QString codigo = fichaArmTexto(r.value(fichaArmNome(o.Coluna)));
        // Only one-character codes are looked up, because indexOf finds an empty string at
        // position 0 and would choose the first option for a null column. For DOCUMENTOCLI a
        // stored "3" gives index 2, and EdTipoDoc shows "C".
        const qsizetype i = codigo.size() == 1 ? fichaArmNome(o.Codigos).indexOf(codigo) : -1;
        if (i < 0)
            continue;
        visaoFicha_.DefinirIndice(fichaArmNome(o.Controle), int(i));
        if (fichaArmNome(o.Coluna) == u"DOCUMENTOCLI"_s)
            visaoFicha_.DefinirTexto(u"EdTipoDoc"_s, fichaArmLetrasDocumento.mid(i, 1));
        else if (fichaArmNome(o.Coluna) == u"ESTADOCIVILCLI"_s)
            visaoFicha_.DefinirTexto(u"EdCivil"_s, codigo);
    }

    for (const char16_t* c : fichaArmDocumentos)
        visaoFicha_.DefinirTexto(fichaArmNome(c), fichaArmTexto(r.value(fichaArmNome(c))));
    // The memos bypass fichaArmTexto, so blanks and line breaks at their ends are kept.
    for (const auto& c : fichaArmMemorandos)
        visaoFicha_.DefinirTexto(fichaArmNome(c.Controle), r.value(fichaArmNome(c.Coluna)).toString());
    // The phones are shown laid out, and locked until a mode unlocks them.
    for (const char16_t* c : fichaArmTelefones) {
        visaoFicha_.DefinirTexto(fichaArmNome(c), FFormataTelefone(fichaArmTexto(r.value(fichaArmNome(c)))));
        visaoFicha_.Habilitar(fichaArmNome(c), false);
    }
    // This comes last because it reads the state and city boxes that were filled above.
    carregarCidades();
}

void TArmazenamentoFichaCadastral::carregarCidades()
{
    // Each city look-up lists the cities of its state, so that the code it
    // holds shows as its city's name.
    constexpr std::pair<const char16_t*, const char16_t*> pares[] = {
        {u"UFRESCLI", u"CODCIDADERESCLI"}, {u"UFEMP", u"CODCIDADEEMP"}, {u"UFRESDEV", u"CODCIDADEDEV"}};
    TConsultasChecagensFicha consultas(conexao_);
    for (const auto& [uf, cidade] : pares) {
        const QString estado = visaoFicha_.Texto(fichaArmNome(uf)).trimmed();
        // The code is read before the list is replaced and set again afterwards, so it does not
        // depend on what the new list does to the choice.
        const QString codigo = visaoFicha_.Texto(fichaArmNome(cidade)).trimmed();
        // Without a state the list is emptied and no query is made.
        visaoFicha_.DefinirCidades(fichaArmNome(cidade), estado.isEmpty()
                                                             ? QList<QPair<QString, QString>>()
                                                             : consultas.CidadesDoEstado(estado));
        visaoFicha_.DefinirTexto(fichaArmNome(cidade), codigo);
    }
}

// ------------------------------------------------------ controls -> sheet

void TArmazenamentoFichaCadastral::copiarDaTela(QHash<QString, QVariant>& F) const
{
    // F arrives as a copy of the sheet, and columns not read here keep their values. CODCLIENTE
    // and CODFICHA are among them, so the row's key never comes from the screen.
    for (const auto& c : fichaArmTextos)
        F[fichaArmNome(c.Coluna)] = fichaArmNuloSeVazio(visaoFicha_.Texto(fichaArmNome(c.Controle)).trimmed());
    for (const char16_t* c : fichaArmInteiros) {
        bool ok = false;
        // An empty or non-numeric box fails the conversion and is saved as null, which keeps "not
        // given" apart from 0.
        const int v = visaoFicha_.Texto(fichaArmNome(c)).trimmed().toInt(&ok);
        F[fichaArmNome(c)] = ok ? QVariant(v) : QVariant();
    }
    for (const char16_t* c : fichaArmValores) {
        const QString t = visaoFicha_.Texto(fichaArmNome(c)).trimmed();
        QVariant v;
        if (!t.isEmpty()) {
            // When FValorTexto raises on text it cannot convert, v stays null and the save goes
            // on.
            try {
                v = FValorTexto(t);
            } catch (const std::exception&) {
            }
        }
        F[fichaArmNome(c)] = v;
    }

    for (const auto& c : fichaArmDatas)
        F[fichaArmNome(c.Coluna)] = fichaArmDataDaTela(visaoFicha_.Texto(fichaArmNome(c.Controle)));
    F[u"NUMERORESCLI"_s] = fichaArmNuloSeVazio(visaoFicha_.Texto(u"edtNumeroResCli"_s).trimmed());
    // The month boxes keep "MMYYYY": the mask's "/" is not stored.
    F[u"DATAADMISSAOCLI"_s] = fichaArmNuloSeVazio(FSomenteDigitos(visaoFicha_.Texto(u"DataAdmissao"_s)));
    // When blank, these two columns get an empty string, where the admission and the house number
    // get null.
    F[u"TEMPOCONTACLI"_s] = FSomenteDigitos(visaoFicha_.Texto(u"TempoContaCli"_s));
    F[u"TEMPOCONTADEV"_s] = FSomenteDigitos(visaoFicha_.Texto(u"TempoContaDev"_s));

    // Without a choice a coded column keeps its value, but the marital
    // statuses, which are emptied first.
    for (const auto& o : fichaArmOpcoes) {
        const QString coluna = fichaArmNome(o.Coluna);
        const QString codigos = fichaArmNome(o.Codigos);
        const int i = visaoFicha_.Indice(fichaArmNome(o.Controle));
        if (i >= 0 && i < codigos.size())
            F[coluna] = codigos.mid(i, 1);
        else if (coluna == u"ESTADOCIVILCLI"_s || coluna == u"ESTADOCIVILDEV"_s)
            F[coluna] = QVariant();
    }

    // The number the sheet had is noted before the next line overwrites it. PPegaDadosFicha needs
    // it to tell whether the customer's row still matches the sheet. It is written through the
    // estado_ reference, which a const method may do.
    estado_.CgcCpfAnterior = fichaArmTexto(F.value(u"CGCCPFCLI"_s));
    F[u"CGCCPFCLI"_s] = FSomenteDigitos(visaoFicha_.Texto(u"CGCCPFCLI"_s));
    for (const char16_t* c : fichaArmDocumentos)
        F[fichaArmNome(c)] = fichaArmNuloSeVazio(FSomenteDigitos(visaoFicha_.Texto(fichaArmNome(c))));
    for (const char16_t* c : fichaArmTelefones)
        F[fichaArmNome(c)] = fichaArmNuloSeVazio(FSomenteDigitos(visaoFicha_.Texto(fichaArmNome(c))));
    // The memos go in untrimmed, and an empty one is kept as empty text and not turned into null.
    for (const auto& c : fichaArmMemorandos)
        F[fichaArmNome(c.Coluna)] = visaoFicha_.Texto(fichaArmNome(c.Controle));
}

// ----------------------------------------------------------- the customer

bool TArmazenamentoFichaCadastral::FClienteCadastrado(const QString& CodCliente, const QString& CgcCpf)
{
    return TConsultasFichaCadastral(conexao_).ClienteCadastrado(CodCliente.trimmed(), CgcCpf.trimmed());
}

void TArmazenamentoFichaCadastral::ImportarCliente()
{
    if (estado_.Gravando)
        return;
    const QString cgcCpf = FSomenteDigitos(visaoFicha_.Texto(u"CGCCPFCLI"_s));
    if (!FClienteCadastrado(visaoFicha_.Texto(u"CodCliente"_s), cgcCpf))
        return;
    // The question is left out when the customer register opened the sheet, since the first
    // operand is then false.
    if (!estado_.ChamadoCadastroCliente &&
        !TMessageUtil::Perguntar(u"Deseja Importar dados do Cadastro de Clientes\rReferente a este CPF/CNPJ?"_s))
        return;
    const QVariantHash cliente = TConsultasFichaCadastral(conexao_).ClienteParaImportar(cgcCpf);
    if (cliente.isEmpty())
        return;
    // The flag is set in any mode, but the data are copied only in an inclusion. When Gravar
    // inserts, the flag with a filled CODCLIENTE means the customer exists and none has to be
    // created.
    estado_.ClienteImportado = true;
    if (estado_.Opcao == u"I"_s)
        PPegaDadosCliente(cliente);
}

void TArmazenamentoFichaCadastral::PPegaDadosCliente(const QVariantHash& Cliente)
{
    auto* f = atual();
    if (!f)
        return;
    // Sets the sheet and the control together. CODCLIENTE needs this because copiarDaTela does not
    // read it back, and CGCCPFCLI because the sheet's value becomes CgcCpfAnterior at the save.
    auto copia = [&](const QString& De, const QString& Para, const QString& Controle) {
        (*f)[Para] = Cliente.value(De).isNull() ? QVariant() : QVariant(fichaArmTexto(Cliente.value(De)));
        visaoFicha_.DefinirTexto(Controle, fichaArmTexto(Cliente.value(De)));
    };
    copia(u"CODCLIENTE"_s, u"CODCLIENTE"_s, u"CodCliente"_s);
    copia(u"NOME"_s, u"NOMECLI"_s, u"NomeCli"_s);
    copia(u"CGCCPF"_s, u"CGCCPFCLI"_s, u"CGCCPFCLI"_s);
    copia(u"ENDERECO"_s, u"ENDERECORESCLI"_s, u"ENDERECORESCLI"_s);
    copia(u"BAIRRO"_s, u"BAIRRORESCLI"_s, u"BAIRRORESCLI"_s);
    copia(u"ESTADO"_s, u"UFRESCLI"_s, u"UFRESCLI"_s);
    copia(u"CEP"_s, u"CEPRESCLI"_s, u"CEPRESCLI"_s);
    copia(u"EMAIL"_s, u"EMAILCLI"_s, u"EMAILCLI"_s);
    // The dates and phones go to the screen alone, and the save collects them from there. A
    // customer without a date leaves the box as it was.
    if (const QString d = fichaArmData(Cliente.value(u"DT_NASCIMENTO"_s)); !d.isEmpty())
        visaoFicha_.DefinirTexto(u"Dt_Nascimento"_s, d);
    if (const QString d = fichaArmData(Cliente.value(u"DTEXPDOCCLI"_s)); !d.isEmpty())
        visaoFicha_.DefinirTexto(u"DtExpDocCli"_s, d);
    // A null house number keeps what is in the box, whereas the columns copied without a test are
    // overwritten even by a null.
    if (!Cliente.value(u"NUMERO"_s).isNull())
        copia(u"NUMERO"_s, u"NUMERORESCLI"_s, u"edtNumeroResCli"_s);
    copia(u"CODCIDADE"_s, u"CODCIDADERESCLI"_s, u"CODCIDADERESCLI"_s);
    visaoFicha_.DefinirTexto(u"TELEFONECLI"_s, FFormataTelefone(fichaArmTexto(Cliente.value(u"FONE"_s))));

    const QString prefixo = fichaArmTexto(Cliente.value(u"PREFIXCELULAR"_s));
    const QString celular = Cliente.value(u"CELULAR"_s).toString();
    QString numero;
    // Only the last two digits of the prefix are used: "011" with "12345678" gives "1112345678",
    // and "0011" gives the same. A prefix of another length leaves numero empty and the box
    // unchanged.
    if (prefixo.size() == 2)
        numero = prefixo + celular;
    else if (prefixo.size() == 3)
        numero = prefixo.mid(1, 2) + celular;
    else if (prefixo.size() == 4)
        numero = prefixo.mid(2, 2) + celular;
    if (!numero.isEmpty())
        visaoFicha_.DefinirTexto(u"CELULARCLI"_s, FFormataTelefone(numero));
    // The state may have changed, so the city lists are loaded again to match the imported codes.
    carregarCidades();
}

QHash<QString, QVariant> TArmazenamentoFichaCadastral::PPegaDadosFicha(const QString& CgcCpfCliente,
                                                                       const QHash<QString, QVariant>& F,
                                                                       bool Inclusao) const
{
    QHash<QString, QVariant> c;
    const QString cgcCpf = fichaArmTexto(F.value(u"CGCCPFCLI"_s));
    // Eleven digits make a natural person, "F". Any other length, a blank number included, gives
    // "J".
    c[u"PESSOA_FJ"_s] = cgcCpf.size() == 11 ? u"F"_s : u"J"_s;
    // The personal data pass to the customer only if its number equals the one the sheet had
    // before this save. Otherwise an alteration returns PESSOA_FJ alone, so a customer whose
    // number has since diverged keeps its name and address. A number newly typed in the sheet
    // still reaches the customer, because the comparison uses the old one.
    if (CgcCpfCliente.trimmed() == estado_.CgcCpfAnterior.trimmed()) {
        c[u"NOME"_s] = F.value(u"NOMECLI"_s);
        c[u"DT_NASCIMENTO"_s] = F.value(u"DATANASCIMENTOCLI"_s);
        c[u"CGCCPF"_s] = F.value(u"CGCCPFCLI"_s);
        c[u"ENDERECO"_s] = F.value(u"ENDERECORESCLI"_s);
        c[u"NUMERO"_s] = F.value(u"NUMERORESCLI"_s);
        c[u"BAIRRO"_s] = F.value(u"BAIRRORESCLI"_s);
        c[u"CODCIDADE"_s] = F.value(u"CODCIDADERESCLI"_s);
        c[u"ESTADO"_s] = F.value(u"UFRESCLI"_s);
        c[u"CEP"_s] = F.value(u"CEPRESCLI"_s);
        c[u"FONE"_s] = FFormataTelefone(fichaArmTexto(F.value(u"TELEFONECLI"_s)));
        c[u"EMAIL"_s] = F.value(u"EMAILCLI"_s);
        const QString celular = FSomenteDigitos(fichaArmTexto(F.value(u"CELULARCLI"_s)));
        // With ten digits or more the first two are the area code: "11987654321" is split into
        // "11" and "987654321". Eight digits are a number without one, so the prefix is not set.
        // Other lengths set neither column.
        if (celular.size() >= 10) {
            c[u"PREFIXCELULAR"_s] = celular.left(2);
            c[u"CELULAR"_s] = celular.mid(2);
        } else if (celular.size() == 8) {
            c[u"CELULAR"_s] = celular;
        }
    }
    if (Inclusao) {
        // A new customer starts with the residence as its billing and delivery address. An
        // alteration does not include these columns, so addresses entered separately are not
        // replaced.
        c[u"ENDERECOCOB"_s] = c[u"ENDERECOENT"_s] = F.value(u"ENDERECORESCLI"_s);
        c[u"BAIRROCOB"_s] = c[u"BAIRROENT"_s] = F.value(u"BAIRRORESCLI"_s);
        c[u"CODCIDADECOB"_s] = c[u"CODCIDADEENT"_s] = F.value(u"CODCIDADERESCLI"_s);
        c[u"ESTADOCOB"_s] = c[u"ESTADOENT"_s] = F.value(u"UFRESCLI"_s);
        c[u"CEPCOB"_s] = c[u"CEPENT"_s] = F.value(u"CEPRESCLI"_s);
    }
    return c;
}

QString TArmazenamentoFichaCadastral::FCadastraCliente(const QHash<QString, QVariant>& F)
{
    const QString cgcCpf = fichaArmTexto(F.value(u"CGCCPFCLI"_s));
    TClienteDao clientes(conexao_);
    // A customer that already has this number is reused, so the sheet does not create a second
    // one. A blank number is not searched for.
    if (!cgcCpf.isEmpty())
        if (const auto codigo = clientes.CodigoPorCgccpf(cgcCpf))
            return codigo->trimmed();

    // "M" (the register's typed codes) numbers here under "00" as well.
    QString codClienteEmp;
    // Without a parameter record codClienteEmp stays empty, and the prefix is worked out from that
    // and the branch logged in.
    if (const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad())
        codClienteEmp = paracad->GetCodclienteemp();
    const QString prefixo = TNumeracaoClientes::Prefixo(codClienteEmp, ValoresLogin().FilialLogada);
    const QString codigo = FStrZero(TNumeracaoClientes(conexao_).ProximoCodigo(prefixo), 8);

    // A customer the sheet creates: the CGCCPF it is compared with is its
    // own, empty as the sheet's was.
    const QString anterior = estado_.CgcCpfAnterior;
    // With both sides empty the comparison in PPegaDadosFicha holds and the personal columns are
    // copied. With an old number left here the new customer would be inserted without its name and
    // address.
    estado_.CgcCpfAnterior.clear();
    QHash<QString, QVariant> cliente = PPegaDadosFicha(QString(), F, true);
    estado_.CgcCpfAnterior = anterior;
    cliente[u"CODCLIENTE"_s] = codigo;
    clientes.InsereColunas(cliente);
    return codigo;
}

bool TArmazenamentoFichaCadastral::SubmeteAlterCliente(const QHash<QString, QVariant>& F)
{
    const QString codigo = fichaArmTexto(F.value(u"CODCLIENTE"_s));
    TClienteDao clientes(conexao_);
    const QHash<QString, QVariant> atualCliente = clientes.ColunasDoCliente(codigo);
    // No columns means the customer's row does not exist. Gravar then keeps the saved sheet and
    // only shows a warning.
    if (atualCliente.isEmpty())
        return false;
    clientes.AtualizaColunas(codigo, PPegaDadosFicha(fichaArmTexto(atualCliente.value(u"CGCCPF"_s)), F, false));
    return true;
}

// ----------------------------------------------------------------- saving

bool TArmazenamentoFichaCadastral::Gravar()
{
    auto* f = atual();
    if (!f || estado_.Opcao == u"E"_s)
        return false;
    const bool inclusao = nova_;
    QHash<QString, QVariant> ficha = *f;
    // copiarDaTela changes this value during the attempt. The copy lets the catch below restore
    // it, so a second try compares against the same number as the first.
    const QString cgcCpfAnterior = estado_.CgcCpfAnterior;
    bool clienteEncontrado = true;
    try {
        conexao_->ExecutarEmTransacao([&] {
            // The body starts from the unchanged sheet and works on a copy; *f receives the result
            // only after the transaction has ended without an exception.
            ficha = *f;
            copiarDaTela(ficha);
            TFichaCadastralDao fichas(conexao_);
            if (inclusao) {
                const QString vinculado = fichaArmTexto(ficha.value(u"CODCLIENTE"_s));
                // The link from the customer register counts only while the sheet still has the
                // code that was given and that customer's row exists. A code not stored yet does
                // not qualify.
                const bool doCadastro = !codigoDoCadastro_.isEmpty() && vinculado == codigoDoCadastro_ &&
                                        TClienteDao(conexao_).ExisteCodigo(vinculado);
                // An imported customer with a code, or a linked one that is stored, keeps its
                // code. In the remaining cases FCadastraCliente finds the customer by number or
                // creates it, and this must come before the insertion so that the sheet is stored
                // with the right code.
                if (!(estado_.ClienteImportado && !vinculado.isEmpty()) && !doCadastro)
                    ficha[u"CODCLIENTE"_s] = FCadastraCliente(ficha);
                ficha[u"CODFICHA"_s] = fichas.ProximoCodFicha();
                fichas.InsereFicha(ficha);
            } else {
                fichas.AtualizaFicha(fichaArmTexto(ficha.value(u"CODCLIENTE"_s)),
                                     ficha.value(u"CODFICHA"_s).toInt(), ficha);
                clienteEncontrado = SubmeteAlterCliente(ficha);
            }
        });
    } catch (const std::exception& e) {
        // Nothing was kept: the sheet stays as it was typed, in insert or
        // edit, so OK can be pressed again.
        estado_.CgcCpfAnterior = cgcCpfAnterior;
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    *f = ficha;
    // The sheet is stored now, so pressing OK again updates it and does not insert a second one.
    nova_ = false;
    editando_ = false;
    // The code may have been chosen during the save, so the box is brought up to date.
    visaoFicha_.DefinirTexto(u"CodCliente"_s, fichaArmTexto(ficha.value(u"CODCLIENTE"_s)));
    if (!clienteEncontrado)
        TMessageUtil::MostrarAlerta(u"Cliente não encontrado."_s);
    return true;
}

// --------------------------------------------------------------- deleting

void TArmazenamentoFichaCadastral::PExcluiFicha()
{
    const auto* f = atual();
    // A new sheet has no stored row to delete, so it gets the same answer as no sheet at all.
    if (!f || nova_) {
        TMessageUtil::MostrarInformacao(u"Não há cliente selecionado para exclusão."_s);
        return;
    }
    if (!TMessageUtil::Perguntar(u"Confirma a exclusão?"_s))
        return;
    // The key is copied out first, so the transaction does not depend on the pointer into fichas_.
    const QString codigo = fichaArmTexto(f->value(u"CODCLIENTE"_s));
    const int numero = f->value(u"CODFICHA"_s).toInt();
    try {
        conexao_->ExecutarEmTransacao([&] { TFichaCadastralDao(conexao_).ExcluiFicha(codigo, numero); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // The sheet leaves the list only after the database delete has succeeded. The first one left
    // becomes current: deleting one of three moves to index 0, deleting the last gives -1.
    fichas_.removeAt(corrente_);
    corrente_ = fichas_.isEmpty() ? -1 : 0;
}

// ------------------------------------------- the customer register's calls

bool TArmazenamentoFichaCadastral::AbrirFichasCgcCpf(const QString& CgcCpf, const QString& CodCliente)
{
    FecharFichas();
    TConsultasFichaCadastral consultas(conexao_);
    const QString cgcCpf = CgcCpf.trimmed();
    // The number takes precedence, and the code is used only when the number is blank. Unlike
    // AbrirFichasCliente, the code is not filled with zeros here, so it has to come in its stored
    // form.
    fichas_ = cgcCpf.isEmpty() ? consultas.FichasDoCliente(CodCliente.trimmed()) : consultas.FichasDoCgcCpf(cgcCpf);
    corrente_ = fichas_.isEmpty() ? -1 : 0;
    return corrente_ >= 0;
}

void TArmazenamentoFichaCadastral::VincularCliente(const QString& CodCliente)
{
    // An open sheet is relinked, and a new one is started only when there is none. This has to
    // happen before codigoDoCadastro_ is set, because PNovaFicha clears it.
    if (!atual())
        PNovaFicha();
    // Gravar compares this code with the sheet's CODCLIENTE, so both get the same trimmed value
    // here. If an import later puts another code in the sheet, the link no longer counts.
    codigoDoCadastro_ = CodCliente.trimmed();
    (*atual())[u"CODCLIENTE"_s] = fichaArmNuloSeVazio(codigoDoCadastro_);
    visaoFicha_.DefinirTexto(u"CodCliente"_s, codigoDoCadastro_);
}
