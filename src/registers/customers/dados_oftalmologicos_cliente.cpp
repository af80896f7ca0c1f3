/*
 * Keeps a customer's eye consultations in memory while the register is edited, and writes them to
 * the database only when the customer is saved. Reading fills consultas_, the working list, and
 * lidas_, the keys as stored. The tab's buttons copy one consultation between that list and the
 * fields, finding it by date and patient. PGravaClienteOftalmologico then deletes the keys in
 * lidas_ and inserts the whole working list. OpcaoConsulta holds the tab's own mode, apart from
 * the register's mode in estado_.Opcao.
 */
#include "registers/customers/dados_oftalmologicos_cliente.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/validacoes/validacoes.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "printing/impressao_desenhada.h"
#include "registers/customers/cliente_oftalmologico_dao.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/impressao_oftalmologica.h"
#include "registers/customers/visao_cad_clie.h"

#include <QDate>
#include <QPagedPaintDevice>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterOftalmologico = 13;
constexpr int kTabOftalmologico = 9;
// Shared by the grid, the date field and the comparison in Localizar, so a consultation is found
// only while all of them use the same format.
const QString kFormatoDataOftalmologico = u"dd/MM/yyyy"_s;

// Column and field of every measure (two decimals).
const QList<QPair<QString, QString>>& oftalmologicosNumeros()
{
    // Built once, on first use: VALOR and PRISMA, then 2 distances x 2 eyes x 5 measures = 20,
    // then 4 prism bases, 26 pairs in all. LONGE + OD + ESF, for example, gives column LONGEODESF
    // and field LongeODEsf.
    static const QList<QPair<QString, QString>> numeros = [] {
        QList<QPair<QString, QString>> n = {{u"VALOR"_s, u"Valor"_s}, {u"PRISMA"_s, u"Prisma"_s}};
        const QList<QPair<QString, QString>> medidas = {
            {u"ESF"_s, u"Esf"_s}, {u"CIL"_s, u"Cil"_s}, {u"EIXO"_s, u"Eixo"_s}, {u"DNP"_s, u"Dnp"_s},
            {u"ALTCO"_s, u"AltCO"_s}};
        for (const auto& [visaoColuna, visaoCampo] :
             QList<QPair<QString, QString>>{{u"LONGE"_s, u"Longe"_s}, {u"PERTO"_s, u"Perto"_s}})
            for (const QString& olho : {u"OD"_s, u"OE"_s})
                for (const auto& [coluna, campo] : medidas)
                    n.append({visaoColuna + olho + coluna, visaoCampo + olho + campo});
        // Here the column is just the field's name in upper case: Lod_BasePrisma is stored in
        // LOD_BASEPRISMA.
        for (const QString& base : {u"Lod_BasePrisma"_s, u"Loe_BasePrisma"_s, u"Pod_BasePrisma"_s, u"Poe_BasePrisma"_s})
            n.append({base.toUpper(), base});
        return n;
    }();
    return numeros;
}

// Column and field of every text; the upper-case ones are typed so.
const QList<QPair<QString, QString>>& oftalmologicosTextos()
{
    static const QList<QPair<QString, QString>> textos = {
        {u"MEDICO"_s, u"Medico"_s},
        {u"ARMACAO"_s, u"Armacao"_s},
        {u"OBSERVACAO"_s, u"Obs"_s},
        {u"LONGELENTES"_s, u"LongeLentes"_s},
        {u"LONGELENTESCOR"_s, u"LongeLentesCor"_s},
        {u"LONGELENTESFABRIC"_s, u"LongeCodFabric"_s},
        {u"PERTOLENTES"_s, u"PertoLentes"_s},
        {u"PERTOLENTESCOR"_s, u"PertoLentesCor"_s},
        {u"PERTOLENTESFABRIC"_s, u"PertoCodFabric"_s},
        {u"PERTODE"_s, u"PertoDE"_s},
        {u"PERTOPARA"_s, u"PertoPara"_s},
        {u"PERTOENTRA"_s, u"PertoEntra"_s},
        {u"PERTOSAI"_s, u"PertoSai"_s},
    };
    return textos;
}

const QStringList& oftalmologicosMaiusculas()
{
    // These are column names, not field names: the field Obs is listed through its column
    // OBSERVACAO.
    static const QStringList maiusculas = {u"MEDICO"_s, u"ARMACAO"_s, u"OBSERVACAO"_s};
    return maiusculas;
}

QString oftalmologicoNumeroTexto(double Valor)
{
    // Fixed two decimals with a decimal comma: 1.5 becomes "1,50" and 0 becomes "0,00".
    return QString::number(Valor, 'f', 2).replace(u'.', u',');
}

double oftalmologicoValor(const QString& Texto)
{
    // Text that FValorTexto rejects with an exception counts as 0, so a badly typed measure never
    // stops the save.
    try {
        return FValorTexto(Texto.trimmed());
    } catch (const std::exception&) {
        return 0;
    }
}

QString oftalmologicoDataTexto(const QVariant& Data)
{
    // Accepts a date or a date with time and drops the time; a null or invalid date gives an empty
    // text.
    const QDate d = Data.typeId() == QMetaType::QDateTime ? Data.toDateTime().date() : Data.toDate();
    return d.isValid() ? d.toString(kFormatoDataOftalmologico) : QString();
}

QString oftalmologicoCampoFabric(bool Longe) { return Longe ? u"LongeCodFabric"_s : u"PertoCodFabric"_s; }
QString oftalmologicoCampoNome(bool Longe) { return Longe ? u"LongeNomeFabric"_s : u"PertoNomeFabric"_s; }

}  // namespace

TDadosOftalmologicosCliente::TDadosOftalmologicosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado,
                                                         IPortaDadosOftalmologicos& Porta, TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), conexao_(Conexao)
{
}

QString TDadosOftalmologicosCliente::codigo() const
{
    // A customer still being included may have no code on the screen; the no-customer code then
    // stands in for it.
    const QString c = visao_.Texto(u"CodCliente"_s).trimmed();
    return c.isEmpty() ? CodigoSemCliente() : c;
}

bool TDadosOftalmologicosCliente::dataVazia() const
{
    // An unfilled mask such as "__/__/____" leaves no characters after the removals and counts as
    // empty, while "1_/__/____" leaves "1" and does not.
    QString digitos = visao_.Texto(u"DataConsulta"_s);
    digitos.remove(u'/').remove(u' ').remove(u'_');
    return digitos.isEmpty();
}

int TDadosOftalmologicosCliente::Localizar(const QString& Data, const QString& Paciente) const
{
    // Date text and patient together are the key of a consultation. The patient is compared
    // exactly, case included, and the first match wins; -1 means none.
    for (int i = 0; i < consultas_.size(); ++i)
        if (oftalmologicoDataTexto(consultas_[i].value(u"DATACONS"_s)) == Data &&
            consultas_[i].value(u"PACIENTE"_s).toString() == Paciente)
            return i;
    return -1;
}

// ------------------------------------------------------------ memory and grid

void TDadosOftalmologicosCliente::PMostraDadosOftalmologicos()
{
    // Remembers whose rows were read, because the save deletes under this code even when it writes
    // under another.
    codigoLido_ = codigo();
    consultas_ = TClienteOftalmologicoDao(conexao_).Consultas(codigoLido_);
    lidas_.clear();
    alteradas_ = false;
    for (QVariantMap& c : consultas_) {
        // The round trip through the text strips any time part, so rows read and rows typed on the
        // screen hold the same kind of date.
        c[u"DATACONS"_s] = QDate::fromString(oftalmologicoDataTexto(c.value(u"DATACONS"_s)), kFormatoDataOftalmologico);
        lidas_.append({c.value(u"DATACONS"_s), c.value(u"PACIENTE"_s).toString()});
    }
    PMostraConsultasOftalmologicas();
}

void TDadosOftalmologicosCliente::PMostraConsultasOftalmologicas()
{
    // Refilling the grid also locks the fields, so a method that wants them open has to enable
    // them afterwards.
    PHabilitaCamposOftalmologicos(false);
    QList<QStringList> linhas;
    // Column order matters: the display, the deletion and the printing read the date from position
    // 0 and the patient from position 2.
    for (const QVariantMap& c : consultas_)
        linhas << QStringList{oftalmologicoDataTexto(c.value(u"DATACONS"_s)), c.value(u"MEDICO"_s).toString(),
                              c.value(u"PACIENTE"_s).toString()};
    visao_.MostrarConsultas(linhas);
}

void TDadosOftalmologicosCliente::PLimpaDadosOftalmologicos()
{
    // With the no-customer code kept here, a later save under a real code does not take the early
    // return of PGravaClienteOftalmologico, even with nothing edited.
    codigoLido_ = CodigoSemCliente();
    consultas_ = TClienteOftalmologicoDao(conexao_).Consultas(codigoLido_);
    lidas_.clear();
    alteradas_ = false;
    for (const QVariantMap& c : consultas_)
        lidas_.append({c.value(u"DATACONS"_s), c.value(u"PACIENTE"_s).toString()});
    visao_.MostrarConsultas({});
}

void TDadosOftalmologicosCliente::PHabilitaCamposOftalmologicos(bool Sim)
{
    for (const auto& [coluna, campo] : oftalmologicosNumeros())
        visao_.Habilitar(campo, Sim);
    for (const auto& [coluna, campo] : oftalmologicosTextos())
        visao_.Habilitar(campo, Sim);
    // TipoPrisma is switched along with the rest, although it depends on the prism's value; that
    // is why the inclusion and the alteration call PrismaChange after this method.
    for (const QString& c : {u"LongeNomeFabric"_s, u"PertoNomeFabric"_s, u"BtLongeFabric"_s, u"btPertoFabric"_s,
                             u"TipoPrisma"_s, u"DataConsulta"_s, u"Paciente"_s})
        visao_.Habilitar(c, Sim);
}

void TDadosOftalmologicosCliente::PMostraConsultaOftalmologica()
{
    const QStringList linha = visao_.ConsultaAtual();
    // An empty date cell means there is no usable row under the cursor, and the fields stay as
    // they are.
    if (linha.value(0).trimmed().isEmpty())
        return;
    const int i = Localizar(linha.value(0), linha.value(2));
    if (i < 0)
        return;
    const QVariantMap& c = consultas_[i];
    for (const auto& [coluna, campo] : oftalmologicosNumeros())
        visao_.DefinirTexto(campo, oftalmologicoNumeroTexto(c.value(coluna).toDouble()));
    for (const auto& [coluna, campo] : oftalmologicosTextos())
        visao_.DefinirTexto(campo, c.value(coluna).toString());
    visao_.DefinirTexto(u"DataConsulta"_s, oftalmologicoDataTexto(c.value(u"DATACONS"_s)));
    visao_.DefinirTexto(u"Paciente"_s, c.value(u"PACIENTE"_s).toString());
    // The manufacturer's name is not taken from the consultation but looked up by its code. The
    // loop reads that code back from the field, so the texts have to be placed first.
    TCadfabrDao fabricantes(conexao_);
    for (const bool longe : {true, false}) {
        const QString cod = visao_.Texto(oftalmologicoCampoFabric(longe)).trimmed();
        visao_.DefinirTexto(oftalmologicoCampoNome(longe),
                            cod.isEmpty() ? QString() : fabricantes.RetornaDescricao(cod));
    }
    visao_.DefinirTipoPrisma(c.value(u"TIPOPRISMA"_s).toInt());
    visao_.Habilitar(u"TipoPrisma"_s, false);
}

void TDadosOftalmologicosCliente::PGravaDadosOftalmologicos()
{
    const QString data = visao_.Texto(u"DataConsulta"_s);
    // The patient is trimmed and upper-cased before the search, since this is the form in which
    // new rows keep it.
    const QString paciente = visao_.Texto(u"Paciente"_s).trimmed().toUpper();
    int i = Localizar(data, paciente);
    // An inclusion may not reuse a key: a second entry for the same patient on the same date is
    // refused and the list stays untouched.
    if (i >= 0 && OpcaoConsulta == u"I"_s) {
        TMessageUtil::MostrarAlerta(u"Já existe esta consulta cadastrada. Não sera possível recadastra-la."_s);
        return;
    }
    // An alteration starts from the existing row, so columns without a field on the tab keep their
    // values.
    QVariantMap c = i >= 0 ? consultas_[i] : QVariantMap();
    if (i < 0) {
        c[u"CODCLIENTE"_s] = codigo();
        c[u"PACIENTE"_s] = paciente;
    }
    c[u"DATACONS"_s] = dataVazia() ? QVariant() : QVariant(QDate::fromString(data, kFormatoDataOftalmologico));
    for (const auto& [coluna, campo] : oftalmologicosNumeros())
        c[coluna] = oftalmologicoValor(visao_.Texto(campo));
    for (const auto& [coluna, campo] : oftalmologicosTextos()) {
        const QString t = visao_.Texto(campo).trimmed();
        c[coluna] = oftalmologicosMaiusculas().contains(coluna) ? t.toUpper() : t;
    }
    c[u"TIPOPRISMA"_s] = visao_.TipoPrisma();
    // Only the list in memory has changed so far; this flag is what makes the customer's save
    // write it.
    alteradas_ = true;
    if (i >= 0)
        consultas_[i] = c;
    else
        consultas_.append(c);
}

void TDadosOftalmologicosCliente::PExcluiDadosOftalmologicos()
{
    const QStringList linha = visao_.ConsultaAtual();
    if (linha.value(0).trimmed().isEmpty())
        return;
    const int i = Localizar(linha.value(0), linha.value(2));
    if (i >= 0) {
        // The key stays in lidas_, and through it the stored row is deleted when the customer is
        // saved.
        consultas_.removeAt(i);
        alteradas_ = true;
    }
}

void TDadosOftalmologicosCliente::PGravaClienteOftalmologico(const QString& CodCliente)
{
    // The customer's own consultations as they were read: nothing to write.
    if (!alteradas_ && codigoLido_ == CodCliente)
        return;
    TClienteOftalmologicoDao dao(conexao_);
    // Only rows stored for a real customer are replaced: the code of a
    // customer being included holds none.
    if (codigoLido_ != CodigoSemCliente())
        for (const auto& [data, paciente] : lidas_)
            dao.Exclui(codigoLido_, data.toDate(), paciente);
    // Every row in memory is inserted again, not just the changed ones. If A and B were read, B
    // was removed and C added, then A and B are deleted above and A and C inserted here. The
    // deletions have to come first, or A would meet its own stored row.
    for (QVariantMap& c : consultas_) {
        c[u"CODCLIENTE"_s] = CodCliente;
        dao.Inclui(c);
    }
    // The state moves on only after all the writes: if a DAO call throws, codigoLido_, alteradas_
    // and lidas_ still describe what was read. After success lidas_ matches the rows just written,
    // and a repeated save for this customer returns early.
    codigoLido_ = CodCliente;
    alteradas_ = false;
    lidas_.clear();
    for (const QVariantMap& c : consultas_)
        lidas_.append({c.value(u"DATACONS"_s), c.value(u"PACIENTE"_s).toString()});
}

void TDadosOftalmologicosCliente::habilitarBotoes(bool Sim)
{
    for (const QString& c : {u"BtAltOft"_s, u"BtIncOft"_s, u"BtExcOft"_s, u"ImprimirOft"_s, u"GridConsultas"_s})
        visao_.Habilitar(c, Sim);
    // Saving is the opposite of the other buttons: it is open only while a consultation is being
    // edited.
    visao_.Habilitar(u"GravarOft"_s, !Sim);
}

void TDadosOftalmologicosCliente::esvaziarCampos()
{
    // The value is left blank while the measures show "0,00"; on saving, a blank text is read as 0
    // as well.
    for (const auto& [coluna, campo] : oftalmologicosNumeros())
        visao_.DefinirTexto(campo, coluna == u"VALOR"_s ? QString() : oftalmologicoNumeroTexto(0));
    for (const auto& [coluna, campo] : oftalmologicosTextos())
        visao_.DefinirTexto(campo, QString());
    for (const QString& c : {u"LongeNomeFabric"_s, u"PertoNomeFabric"_s, u"DataConsulta"_s, u"Paciente"_s})
        visao_.DefinirTexto(c, QString());
    visao_.DefinirTipoPrisma(0);
}

void TDadosOftalmologicosCliente::PLimpaCamposOftalmologicos()
{
    // The editing buttons come back only while the register itself is including or altering;
    // printing is enabled in any mode.
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) {
        for (const QString& c : {u"BtAltOft"_s, u"BtIncOft"_s, u"BtExcOft"_s, u"GridConsultas"_s})
            visao_.Habilitar(c, true);
        visao_.Habilitar(u"GravarOft"_s, false);
    }
    visao_.Habilitar(u"ImprimirOft"_s, true);
    esvaziarCampos();
}

// ------------------------------------------------------------ the tab's events

void TDadosOftalmologicosCliente::GridConsultasClick()
{
    // With the register idle there is no customer on the screen to show a consultation for.
    if (estado_.Opcao.isEmpty())
        return;
    PMostraConsultaOftalmologica();
    ConsultaSelecionada = true;
}

void TDadosOftalmologicosCliente::BtIncOftClick()
{
    OpcaoConsulta = u"I"_s;
    PHabilitaCamposOftalmologicos(true);
    // Emptying puts "0,00" into Prisma, so the PrismaChange call further down leaves TipoPrisma
    // disabled until a prism is typed.
    esvaziarCampos();
    for (const QString& c : {u"BtAltOft"_s, u"BtExcOft"_s, u"ImprimirOft"_s, u"GridConsultas"_s})
        visao_.Habilitar(c, false);
    visao_.Habilitar(u"BtCancelaOftal"_s, true);
    visao_.Habilitar(u"GravarOft"_s, true);
    // The customer is proposed as the patient, cut to the first 30 characters; the field stays
    // open for another name.
    visao_.DefinirTexto(u"Paciente"_s, visao_.Texto(u"Nome"_s).left(30));
    PrismaChange();
    visao_.MostrarAbaOftalmologica(u"Consulta"_s);
    visao_.Focar(u"DataConsulta"_s);
}

void TDadosOftalmologicosCliente::BtAltOftClick()
{
    OpcaoConsulta = u"A"_s;
    // The flag alone is not enough: GridConsultasClick sets it even when the row clicked had
    // nothing to show, so the date field must be filled too.
    if (!ConsultaSelecionada || dataVazia()) {
        TMessageUtil::MostrarAlerta(u"Favor selecionar uma consulta antes de selecionar está opção."_s);
        return;
    }
    PHabilitaCamposOftalmologicos(true);
    // Date and patient are locked again after the general enabling: they are the key by which
    // PGravaDadosOftalmologicos finds the row, and a changed key would append a new one instead of
    // replacing it.
    for (const QString& c : {u"GridConsultas"_s, u"BtExcOft"_s, u"BtIncOft"_s, u"Paciente"_s, u"DataConsulta"_s})
        visao_.Habilitar(c, false);
    visao_.Habilitar(u"BtCancelaOftal"_s, true);
    visao_.Habilitar(u"GravarOft"_s, true);
    visao_.Habilitar(u"ImprimirOft"_s, false);
    PrismaChange();
}

void TDadosOftalmologicosCliente::BtExcOftClick()
{
    OpcaoConsulta = u"E"_s;
    if (!ConsultaSelecionada || dataVazia()) {
        TMessageUtil::MostrarAlerta(u"Favor selecionar uma consulta antes de selecionar está opção."_s);
        return;
    }
    for (const QString& c : {u"BtAltOft"_s, u"BtIncOft"_s, u"ImprimirOft"_s})
        visao_.Habilitar(c, false);
    if (TMessageUtil::Perguntar(u"Confirma exclusão desta consulta?"_s)) {
        // The removal reads the grid's current row, so it has to run before the grid is refilled.
        PExcluiDadosOftalmologicos();
        PMostraConsultasOftalmologicas();
        PLimpaCamposOftalmologicos();
    } else {
        habilitarBotoes(true);
        esvaziarCampos();
    }
    ConsultaSelecionada = false;
    OpcaoConsulta.clear();
}

void TDadosOftalmologicosCliente::GravarOftClick()
{
    QString data = visao_.Texto(u"DataConsulta"_s);
    // FValidaData receives an empty date in one form, blanks between the slashes, whatever the
    // mask left in the field.
    if (dataVazia())
        data = u"  /  /    "_s;
    const bool valida = FValidaData(data, true, u"Data da consulta"_s, false);
    visao_.DefinirTexto(u"DataConsulta"_s, data);
    if (!valida) {
        visao_.Focar(u"DataConsulta"_s);
        return;
    }
    if (visao_.Texto(u"Paciente"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Paciente não foi informado favor verificar."_s);
        visao_.Focar(u"Paciente"_s);
        return;
    }
    // Unreadable text counts as 0 and passes; only a value read as negative is refused.
    if (oftalmologicoValor(visao_.Texto(u"Valor"_s)) < 0) {
        TMessageUtil::MostrarAlerta(u"Valor da consulta não pode ser negativo."_s);
        visao_.Focar(u"Valor"_s);
        return;
    }
    try {
        PGravaDadosOftalmologicos();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação dos dados oftalmologicos do cliente:\r"_s +
                                    MensagemDe(e));
        // The fields keep what was typed and the mode stays set, so the user can try again.
        return;
    }
    PMostraConsultasOftalmologicas();
    PLimpaCamposOftalmologicos();
    ConsultaSelecionada = false;
    OpcaoConsulta.clear();
    habilitarBotoes(true);
    PHabilitaCamposOftalmologicos(false);
}

void TDadosOftalmologicosCliente::BtCancelaOftalClick()
{
    // Nothing has to be undone in consultas_: the fields reach it only through
    // PGravaDadosOftalmologicos, so emptying them discards the edit.
    PLimpaCamposOftalmologicos();
    OpcaoConsulta.clear();
    ConsultaSelecionada = false;
    visao_.Habilitar(u"BtCancelaOftal"_s, false);
    PHabilitaCamposOftalmologicos(false);
}

void TDadosOftalmologicosCliente::BtLongeFabricClick() { porta_.AbrirCadastroFabricantes(); }

void TDadosOftalmologicosCliente::btPertoFabricClick() { porta_.AbrirCadastroFabricantes(); }

void TDadosOftalmologicosCliente::CodFabricEnter(bool Longe) { visao_.Habilitar(oftalmologicoCampoNome(Longe), true); }

void TDadosOftalmologicosCliente::CodFabricChange(bool Longe)
{
    // The name shown belongs to the previous code, so it goes as soon as the code changes.
    visao_.DefinirTexto(oftalmologicoCampoNome(Longe), QString());
}

void TDadosOftalmologicosCliente::CodFabricExit(bool Longe)
{
    // The check runs only when the field was left with Enter; any other way out skips both the
    // lookup and the search window.
    if (estado_.UltimaTecla != kEnterOftalmologico || !FVerificaFabricante(Longe))
        return;
    if (Longe) {
        visao_.MostrarAbaOftalmologica(u"Perto"_s);
        visao_.Focar(u"PertoODEsf"_s);
    }
}

bool TDadosOftalmologicosCliente::FVerificaFabricante(bool Longe)
{
    const QString campo = oftalmologicoCampoFabric(Longe);
    const QString nome = oftalmologicoCampoNome(Longe);
    // A locked field is not being edited, so there is nothing to verify and the caller may go on.
    if (!visao_.Habilitado(campo))
        return true;
    const auto mostrarCampo = [&] {
        visao_.MostrarAba(u"Dados Oftalmológicos"_s);
        visao_.MostrarAbaOftalmologica(Longe ? u"Longe"_s : u"Perto"_s);
        visao_.Focar(campo);
    };
    const QString texto = visao_.Texto(campo).trimmed();
    if (texto.isEmpty()) {
        // A blank code is an error only when the focus has gone to BtOk; otherwise it opens the
        // manufacturer search.
        if (visao_.Focado() == u"BtOk"_s) {
            TMessageUtil::MostrarAlerta(u"O fabricante não pode ficar em branco."_s, nullptr, u"Alerta"_s);
            mostrarCampo();
            visao_.DefinirTexto(nome, QString());
            return false;
        }
        QString cod;
        QString descricao;
        porta_.PesquisarFabricante(cod, descricao);
        if (!cod.trimmed().isEmpty()) {
            // Code before name: a change of the code handled by CodFabricChange empties the name.
            visao_.DefinirTexto(campo, cod.trimmed());
            visao_.DefinirTexto(nome, descricao);
        }
        // False even after a choice, so the focus does not move on; the chosen code is verified
        // the next time the field is left with Enter.
        return false;
    }
    // The field shows the same formatted code that is looked up, and that the consultation will
    // store.
    const QString cod = FStrZero(texto, 5);
    visao_.DefinirTexto(campo, cod);
    const auto fabricante = TCadfabrDao(conexao_).RetornaCadfabr(cod);
    if (!fabricante) {
        TMessageUtil::MostrarAlerta(u"Fabricante não cadastrado."_s);
        mostrarCampo();
        visao_.DefinirTexto(campo, QString());
        visao_.DefinirTexto(nome, QString());
        return false;
    }
    visao_.DefinirTexto(nome, TCadfabrDao(conexao_).RetornaDescricao(cod));
    return true;
}

void TDadosOftalmologicosCliente::PertoSaiExit()
{
    if (estado_.UltimaTecla != kEnterOftalmologico && estado_.UltimaTecla != kTabOftalmologico)
        return;
    visao_.MostrarAbaOftalmologica(u"Prisma"_s);
    visao_.Focar(u"Prisma"_s);
}

void TDadosOftalmologicosCliente::PrismaChange()
{
    const QString texto = visao_.Texto(u"Prisma"_s).trimmed();
    // The prism type is open only for an enabled prism above zero: "0,50" enables it, while
    // "0,00", a blank or unreadable text disables it.
    visao_.Habilitar(u"TipoPrisma"_s, visao_.Habilitado(u"Prisma"_s) && !texto.isEmpty() &&
                                          oftalmologicoValor(texto) > 0);
}

void TDadosOftalmologicosCliente::PacienteExit()
{
    if (estado_.UltimaTecla != kEnterOftalmologico && estado_.UltimaTecla != kTabOftalmologico)
        return;
    // When the measures are locked the focus cannot go there, so the tab stays where it is.
    if (!visao_.Habilitado(u"LongeODEsf"_s))
        return;
    visao_.MostrarAbaOftalmologica(u"Longe"_s);
    visao_.Focar(u"LongeODEsf"_s);
}

void TDadosOftalmologicosCliente::ObsExit()
{
    // During an alteration the patient is locked and its own exit does not come, so leaving the
    // notes makes the jump to the Longe tab. In an inclusion the patient field does it.
    if (!visao_.Habilitado(u"Paciente"_s))
        PacienteExit();
}

// ------------------------------------------------------------ print and logo

void TDadosOftalmologicosCliente::ImprimirOftClick()
{
    if (estado_.Opcao.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não a dados para gerar esta impressão"_s);
        return;
    }
    if (dataVazia()) {
        TMessageUtil::MostrarAlerta(u"Selecione a consulta a ser impressa."_s);
        return;
    }
    // The print takes the consultation from the list in memory, so one recorded on the tab can be
    // printed before the customer is saved.
    const QStringList linha = visao_.ConsultaAtual();
    const int i = Localizar(linha.value(0), linha.value(2));
    if (i < 0)
        return;
    const QVariantMap consulta = consultas_[i];
    TImpressaoOftalmologica impressao(conexao_);
    const TDadosAdicionaisOftalmologicos dados = impressao.DadosAdicionais(consulta);
    // The drawing function holds its own copies of the consultation and the additional data, so it
    // does not depend on consultas_ or on this method's local variables when it is called.
    Registro<IImpressaoDesenhada>::exigido().Visualizar(
        u"ClienteOftalmologico"_s,
        [consulta, dados](QPagedPaintDevice& Dispositivo) {
            return TImpressaoOftalmologica::Desenhar(Dispositivo, consulta, dados);
        });
}

void TDadosOftalmologicosCliente::BtImagemClick()
{
    TImpressaoOftalmologica impressao(conexao_);
    // The question is asked only when a logo is already stored; the first image goes straight to
    // the file choice.
    if (!impressao.LogoFilial().isEmpty() &&
        !TMessageUtil::Perguntar(u"Já existe uma imagem salva, deseja altera-la?"_s))
        return;
    const QString arquivo = porta_.EscolherImagem();
    if (arquivo.isEmpty())
        return;
    try {
        impressao.GravaLogoFilial(arquivo);
    } catch (const std::exception&) {
        TMessageUtil::MostrarErro(u"Erro ao gravar a imagem no banco de dados."_s);
        return;
    }
    TMessageUtil::MostrarInformacao(u"Imagem gravada com sucesso."_s);
}
