/*
 * Checks customer fields one at a time, reading and rewriting them by control name through visao_,
 * so that a field may come out padded, reformatted or emptied. A refusal ends in recusa, whose
 * false the check hands straight back to its caller. The option and last key held in estado_
 * decide whether leaving the phone field also starts a search. That search loads the customer
 * through porta_ and switches off buscaPorFone_, a reference to the caller's own flag.
 * FFiltraTecla and CodClienteColar act on input while it is being typed or pasted.
 */
#include "registers/customers/checagens_gerais_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/paises_dao.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// The parameters read on the checks' connection.
TParametrosBO* parametrosGerais(TCustomConnection* Conexao)
{
    return TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(Conexao));
}

// Virtual-key codes, compared with the last key kept in estado_.
constexpr int kEnterGerais = 13;
constexpr int kF7Gerais = 118;

const QString kDadosIniciaisGerais = u"Dados Iniciais"_s;

// CLIENTE's required-field rule of that key is on.
bool obrigatorioGeral(TCustomConnection* Conexao, const QString& Campo)
{
    return parametrosGerais(Conexao)->RetornaCamposObrigatorios(u"CLIENTE"_s, Campo)->GetObrigatorio() == 1;
}

bool alertaGeral(const QString& Msg)
{
    return TMessageUtil::MostrarAlerta(Msg, nullptr, u"Alerta"_s);
}

}  // namespace

TChecagensGeraisCliente::TChecagensGeraisCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                                                 TCustomConnection* Conexao, bool& BuscaPorFone)
    : visao_(Visao), estado_(Estado), porta_(Porta), consultas_(Conexao), conexao_(Conexao), buscaPorFone_(BuscaPorFone)
{
}

bool TChecagensGeraisCliente::recusa(const QString& Controle, const QString& Aba)
{
    // The tab comes forward before the control is asked whether it is visible, so the answer is
    // about the page now showing. A disabled or hidden control is not focused, yet the refusal
    // stands.
    visao_.MostrarAba(Aba);
    if (visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
    return false;
}

// A limit that is required must be above zero; otherwise zero passes and only a negative is
// refused. A refused limit goes back to "0".
bool TChecagensGeraisCliente::FValidaLimiteCredito()
{
    bool ok = false;
    // Typed as "1.500,00": thousands points dropped, the decimal comma read.
    QString texto = visao_.Texto(u"LimiteCredito"_s).trimmed();
    // "1.500,00" becomes "1500,00", then "1500.00", and reads as 1500. A point counts as a
    // thousands mark wherever it stands, so "10.50" reads as 1050.
    double valor = texto.remove(u'.').replace(u',', u'.').toDouble(&ok);
    // Empty or unreadable text counts as zero and is shown as "0"; it is then refused only where
    // the limit is required.
    if (!ok) {
        valor = 0;
        visao_.DefinirTexto(u"LimiteCredito"_s, u"0"_s);
    }
    QString msg;
    if (obrigatorioGeral(conexao_, u"LIMITECREDITO"_s) && valor <= 0)
        msg = u"O limite de crédito deve ser maior que zero."_s;
    else if (valor < 0)
        msg = u"Limite de crédito não pode ser menor que zero."_s;
    if (msg.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(msg);
    visao_.DefinirTexto(u"LimiteCredito"_s, u"0"_s);
    // Forgets the key that led here, so that a later test of UltimaTecla for Enter does not react
    // to it.
    estado_.UltimaTecla = 0;
    return recusa(u"LimiteCredito"_s, visao_.AbaAtual());
}

// Formats the number and checks its length and presence, then, with the search switched on, looks
// for the customer who has it. A customer found also answers false, without a message: the form
// then holds that customer's data, and the caller must not carry on with the earlier entry.
bool TChecagensGeraisCliente::FValidaTelefone()
{
    const QString fone = FFormataTelefone(visao_.Texto(u"Fone"_s));
    visao_.DefinirTexto(u"Fone"_s, fone);
    // Measured on the formatted text: 7 characters are refused, 8 pass. A blank phone is left to
    // the next test.
    if (!fone.trimmed().isEmpty() && fone.size() <= 7) {
        TMessageUtil::MostrarAlerta(u"Telefone precisa ter no mínimo 8 dígitos."_s);
        return recusa(u"Fone"_s, kDadosIniciaisGerais);
    }
    if (fone.trimmed().isEmpty() && obrigatorioGeral(conexao_, u"TELEFONE"_s)) {
        TMessageUtil::MostrarAlerta(u"Telefone não pode ficar em branco."_s);
        return recusa(u"Fone"_s, kDadosIniciaisGerais);
    }
    const QString& opcao = estado_.Opcao;
    // In option "C" any last key but F7 starts the search; in "A" and "E" only Enter does. Leaving
    // with Tab therefore searches in "C" and merely validates in "A".
    const bool saiuComEnter =
        estado_.UltimaTecla == kEnterGerais && (opcao == u"A"_s || opcao == u"C"_s || opcao == u"E"_s);
    if (!buscaPorFone_ || !(saiuComEnter || (opcao == u"C"_s && estado_.UltimaTecla != kF7Gerais)))
        return true;

    // Only a stored number of exactly these digits names the customer.
    const QString digitos = FSomenteDigitos(fone);
    QString codigo;
    // The first exact match wins when several customers share the number.
    for (const auto& [cod, foneLido] : consultas_.ClientesPorTelefone(digitos))
        if (foneLido == digitos) {
            codigo = cod;
            break;
        }
    if (codigo.isEmpty() || !consultas_.ClienteExiste(codigo)) {
        alertaGeral(u"Cliente não cadastrado com este telefone."_s);
        visao_.DefinirTexto(u"Fone"_s, QString());
        return recusa(u"Fone"_s, kDadosIniciaisGerais);
    }
    porta_.PMostraDados(codigo);
    // Changes the caller's flag too, so leaving the phone field again does not repeat the search.
    buscaPorFone_ = false;
    porta_.PTestaPermissao();
    // Comes after the two calls on the form, so these four fields end up disabled whatever those
    // calls did to them.
    for (const QString& c : {u"Fone"_s, u"Dt_Cadastro"_s, u"LimiteCredito"_s, u"Dt_ValCad"_s})
        visao_.Habilitar(c, false);
    return false;
}

bool TChecagensGeraisCliente::FValidaNomeFantasiaObrigatorio()
{
    // The text is tested first, so the required-field rule is read only for a blank name.
    if (!visao_.Texto(u"NomeFantasia"_s).trimmed().isEmpty() || !obrigatorioGeral(conexao_, u"NOMEFANTASIA"_s))
        return true;
    TMessageUtil::MostrarAlerta(u"O campo Nome Fantasia não pode ficar em branco."_s);
    return recusa(u"NomeFantasia"_s, kDadosIniciaisGerais);
}

// An empty country is accepted. Otherwise the code is padded to 4, "132" becoming "0132", and
// looked up in the country list; a match fills in the country's name, a miss empties the code.
bool TChecagensGeraisCliente::FValidaPais()
{
    const QString texto = visao_.Texto(u"CodPais"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 4);
    visao_.DefinirTexto(u"CodPais"_s, codigo);
    // The variable hides the namespace of the same name, but a name before "::" is looked up only
    // among namespaces and types, so the initializer still finds the namespace.
    const auto paises = paises::TPaisesDao(conexao_).Lista();
    for (int i = 0; i < paises->Count(); ++i)
        if (const auto* pais = paises->GetItem(i); pais->GetCodpais().trimmed() == codigo) {
            visao_.DefinirTexto(u"MostraPais"_s, pais->GetNomepais().trimmed());
            return true;
        }
    TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
    visao_.DefinirTexto(u"CodPais"_s, QString());
    return recusa(u"CodPais"_s, kDadosIniciaisGerais);
}

bool TChecagensGeraisCliente::FValidaDocEstrangeiro()
{
    const QString doc = visao_.Texto(u"DocEstrangeiro"_s);
    // Empty passes, 5 characters are refused and 6 pass; spaces count, since the text is not
    // trimmed.
    if (doc.isEmpty() || doc.size() > 5)
        return true;
    TMessageUtil::MostrarAlerta(u"Número do documento estrangeiro deve possuir mais de 5 caracteres."_s);
    return recusa(u"DocEstrangeiro"_s, visao_.AbaAtual());
}

void TChecagensGeraisCliente::DocEstrangeiroExit()
{
    // The key is tested first: left by any other key, the field is not checked here and the focus
    // is not moved.
    if (estado_.UltimaTecla != kEnterGerais || !FValidaDocEstrangeiro())
        return;
    visao_.MostrarAba(u"Complementares"_s);
    visao_.Focar(u"CodClasCli"_s);
}

bool TChecagensGeraisCliente::caracteresArquivo(const QString& Controle, const QString& Rotulo, const QString& Aba)
{
    // FValidaCaracteresArquivo has the opposite sense to the checks here: its true means the text
    // is refused.
    if (!FValidaCaracteresArquivo(visao_.Texto(Controle), Rotulo))
        return true;
    return recusa(Controle, Aba);
}

bool TChecagensGeraisCliente::FValidaContato()
{
    return caracteresArquivo(u"Contato"_s, u"Contato"_s, kDadosIniciaisGerais);
}

bool TChecagensGeraisCliente::FValidaNomeFantasia()
{
    return caracteresArquivo(u"NomeFantasia"_s, u"Nome Fantasia"_s, kDadosIniciaisGerais);
}

QString TChecagensGeraisCliente::FCaractereInvalidoXML()
{
    return u"O caractere digitado não pode ser inserido neste campo, pois ele é considerado \rinválido para a "
           u"geração de arquivos XML, como a NF-e e a integração OFF-Line. "_s;
}

// Picks the rule by control name, first match first; a field named in none of the groups accepts
// any key. The names are compared exactly, so a renamed control falls out of its group unless its
// entry here changes as well.
QChar TChecagensGeraisCliente::FFiltraTecla(const QString& Controle, QChar Tecla, bool Ctrl)
{
    static const QSet<QString> textosLivres = {
        u"Nome"_s,          u"NomeFantasia"_s,   u"Endereco"_s,          u"Bairro"_s,
        u"Contato"_s,       u"EnderecoCob"_s,    u"BairroCob"_s,         u"edtBairroNfe"_s,
        u"EnderecoEnt"_s,   u"BairroEnt"_s,      u"EnderecoNfe"_s,       u"ComplementoNfe"_s,
        u"edtComplemento"_s, u"edtComplementoCob"_s, u"edtComplementoEnt"_s, u"EnderecoPR"_s,
        u"BairroPR"_s,      u"NomeProp"_s};
    static const QSet<QString> cidades = {u"CodCidade"_s, u"CodCidadeCob"_s, u"CodCidadeEnt"_s, u"edtCodCidadeNfe"_s};
    static const QSet<QString> estados = {u"Estado"_s, u"EstadoCob"_s, u"EstadoEnt"_s, u"edtEstadoNfe"_s};
    const QChar backspace(8);
    const QChar enter(13);
    const auto digitoOu = [&](std::initializer_list<QChar> outras) {
        if (Tecla.isDigit())
            return Tecla;
        for (QChar c : outras)
            if (Tecla == c)
                return Tecla;
        return QChar();
    };
    if (textosLivres.contains(Controle)) {
        // Only these four characters are dropped; control keys such as backspace pass through.
        if (Tecla == u'"' || Tecla == u'\'' || Tecla == u'<' || Tecla == u'>') {
            TMessageUtil::MostrarInformacao(FCaractereInvalidoXML());
            return QChar();
        }
        return Tecla;
    }
    // Enter is not on this list, so it is dropped here, while the city codes below let it through.
    if (Controle == u"CodCliente"_s || Controle == u"TipoCliente"_s || Controle == u"edtTPOPadraoPrevenda"_s)
        return digitoOu({backspace});
    if (Controle == u"CodTipoPes"_s) {
        // "f" comes back as "F"; upper-casing leaves backspace unchanged, so it can be compared
        // with the original key.
        const QChar c = Tecla.toUpper();
        return c == u'F' || c == u'J' || Tecla == backspace ? c : QChar();
    }
    if (cidades.contains(Controle))
        return digitoOu({backspace, enter});
    if (estados.contains(Controle))
        return Tecla.isDigit() ? QChar() : Tecla;
    if (Controle == u"edtSUFRAMA"_s) {
        // Ctrl+V and Ctrl+C arrive as their control characters.
        if (Ctrl && (Tecla == QChar(22) || Tecla == QChar(3)))
            return Tecla;
        return digitoOu({backspace, enter});
    }
    return Tecla;
}

void TChecagensGeraisCliente::CodClienteColar(const QString& Clipboard)
{
    bool ok = false;
    // The conversion is only a test: the text goes in as it was copied, so "000123" keeps its
    // zeros. Empty text and numbers beyond 64 bits fail.
    Clipboard.toLongLong(&ok);
    if (ok) {
        visao_.DefinirTexto(u"CodCliente"_s, Clipboard);
        return;
    }
    TMessageUtil::MostrarAlerta(
        u"Não foi possivel colar o texto, devido a existência de caracteres inválidos. Verifique."_s);
    visao_.Focar(u"CodCliente"_s);
}
