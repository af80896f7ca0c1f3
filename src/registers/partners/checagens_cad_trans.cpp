/*
 * Checks the fields of the carrier screen and keeps the linked ones in step, working on controls
 * by name through the view. Keys pass through FiltroTecla as they are typed; on leaving a field,
 * its check gives a message where needed, uses recusa to send the focus back, and answers whether
 * the value may stand. The state decides which cities are loaded, and the city methods share that
 * one cached list, whose order matches the rows on screen. The document decides person type and
 * mask and can lead on to the supplier link. BloqueiaCgcCpf and BloqueiaInscEst choose whether a
 * bad document or state registration stops the user or just warns.
 */
#include "registers/partners/checagens_cad_trans.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "refdata/fiscal/valida_placa_veiculo.h"
#include "registers/partners/estado_cad_trans.h"
#include "registers/partners/visao_cad_trans.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Virtual-key codes, compared with UltimaTecla to tell how the user left a field or closed a list.
constexpr int kEnterChecagensTrans = 13;
constexpr int kEscChecagensTrans = 27;
constexpr int kAcimaChecagensTrans = 38;
constexpr int kAbaixoChecagensTrans = 40;

// In the VCL mask notation the 1 keeps the punctuation in the field's text, which is why
// CGCCPFExit2 strips it before checking the number.
const QString kMascaraCpfTrans = u"999.999.999-99;1;_"_s;
const QString kMascaraCnpjTrans = u"99.999.999/9999-99;1;_"_s;

}  // namespace

TChecagensCadTrans::TChecagensCadTrans(IVisaoCadTrans& Visao, TEstadoCadTrans& Estado,
                                       TConsultasTransportadoras& Consultas)
    : visao_(Visao), estado_(Estado), consultas_(Consultas)
{
}

// ------------------------------------------------------------ XML characters

bool TChecagensCadTrans::FCaracterInvalido(QChar Tecla)
{
    // True means that the key is refused and the user has been told; FiltroTecla then drops it.
    // This sees typed keys alone, so pasted text is caught later by FTemCaracterInvalido, which
    // also looks for tabs.
    if (Tecla != u'"' && Tecla != u'\'' && Tecla != u'<' && Tecla != u'>')
        return false;
    TMessageUtil::MostrarInformacao(
        u"O caractere digitado não pode ser inserido neste campo, pois ele é considerado \rinválido para a geração de "
        "arquivos XML, como a NF-e e a integração OFF-Line. "_s);
    return true;
}

bool TChecagensCadTrans::FTemCaracterInvalido(const QString& Texto, const QString& Rotulo)
{
    QString achados;
    QString lista;
    for (const QChar c : Texto) {
        // Each offending character is listed once, however often it occurs: a<b>c< gives the list
        // "<", ">" with two entries.
        if (QStringView(u"\t\v\"'<>").contains(c) && !achados.contains(c)) {
            achados += c;
            lista += (lista.isEmpty() ? QString() : u", "_s) + u'"' + c + u'"';
        }
    }
    if (achados.isEmpty())
        return false;
    // One quoted character takes three places and two take eight with the comma and space, so a
    // length under five means a single character and picks the singular wording.
    if (lista.size() < 5)
        TMessageUtil::MostrarAlerta(u"No campo \""_s + Rotulo + u"\" o caractere "_s + lista +
                                    u" é considerado inválido para a geração de arquivos\rXML, como a NF-e e a "
                                    "integração OFF-Line, por isso deve ser removido. "_s);
    else
        TMessageUtil::MostrarAlerta(u"No campo \""_s + Rotulo + u"\" os caracteres "_s + lista +
                                    u" são considerados inválidos para a geração de arquivos \rXML, como a NF-e e a "
                                    "integração OFF-Line, por isso devem ser removidos."_s);
    return true;
}

QChar TChecagensCadTrans::FiltroTecla(const QString& Controle, QChar Tecla)
{
    // Characters below the space, such as Backspace, Tab and Enter, must get through the number
    // and phone fields or editing and moving on would stop working there. A null QChar as the
    // answer drops the key.
    const bool controle = Tecla.unicode() < u' ';
    if (Controle == u"Nome"_s || Controle == u"Endereco"_s || Controle == u"Bairro"_s || Controle == u"Contato"_s ||
        Controle == u"LocalAtuacao"_s)
        return FCaracterInvalido(Tecla) ? QChar() : Tecla;
    if (Controle == u"Estado"_s) {
        // The test runs on the upper-case form, so "s" is entered as "S", while an accented letter
        // falls outside A to Z and is dropped.
        const QChar m = Tecla.toUpper();
        return Tecla == u'\b' || (m >= u'A' && m <= u'Z') ? m : QChar();
    }
    if (Controle == u"TipoPessoa"_s) {
        const QChar m = Tecla.toUpper();
        return Tecla == u'\b' || Tecla == u'\r' || m.isLetter() ? m : QChar();
    }
    // Besides digits, the letters of ISENTO pass in either case, so that an exemption can be
    // typed; InscEstExit2 accepts such a text without checking a number.
    if (Controle == u"InscEst"_s || Controle == u"InscMun"_s)
        return Tecla == u'\b' || Tecla.isDigit() || QStringView(u"EINOSTeinost").contains(Tecla) ? Tecla : QChar();
    if (Controle == u"edtNumero"_s || Controle == u"CodEmFornece"_s)
        return controle || Tecla.isDigit() ? Tecla : QChar();
    if (Controle == u"Fone"_s || Controle == u"Fax"_s)
        return controle || Tecla.isDigit() || Tecla == u'(' || Tecla == u')' ? Tecla : QChar();
    return Tecla;
}

// ------------------------------------------------------------ texts

bool TChecagensCadTrans::emBranco(const QString& Controle) const
{
    return visao_.Texto(Controle).trimmed().isEmpty();
}

// Limpa empties a value that has to be typed anew; without it the text stays for correction. The
// focus moves only to a control that is enabled and visible, so a refusal may leave it where it
// was.
void TChecagensCadTrans::recusa(const QString& Controle, bool Limpa)
{
    if (Limpa)
        visao_.DefinirTexto(Controle, QString());
    if (visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
}

// The message comes from FTemCaracterInvalido; the text is kept so that the user can take out the
// listed characters.
bool TChecagensCadTrans::textoLivre(const QString& Controle, const QString& Rotulo)
{
    if (FTemCaracterInvalido(visao_.Texto(Controle), Rotulo)) {
        recusa(Controle, false);
        return false;
    }
    return true;
}

bool TChecagensCadTrans::NomeExit2()
{
    // A disabled field may be empty, but its text still goes through the character check below.
    if (visao_.Habilitado(u"Nome"_s) && visao_.Texto(u"Nome"_s).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O nome da transportadora não pode ficar em branco."_s);
        recusa(u"Nome"_s, false);
        return false;
    }
    return textoLivre(u"Nome"_s, u"Nome"_s);
}

bool TChecagensCadTrans::EnderecoExit2()
{
    if (visao_.Habilitado(u"Endereco"_s) && visao_.Texto(u"Endereco"_s).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O Endereco não pode ficar em branco."_s);
        recusa(u"Endereco"_s, false);
        return false;
    }
    return textoLivre(u"Endereco"_s, u"Endereço"_s);
}

bool TChecagensCadTrans::FValidaBairro()
{
    if (visao_.Habilitado(u"Bairro"_s) && emBranco(u"Bairro"_s)) {
        TMessageUtil::MostrarAlerta(u"O Bairro não pode ficar em branco."_s);
        recusa(u"Bairro"_s, false);
        return false;
    }
    return textoLivre(u"Bairro"_s, u"Bairro"_s);
}

bool TChecagensCadTrans::FValidaContato()
{
    // The contact is optional: a blank one passes, as there is nothing in it to refuse.
    return textoLivre(u"Contato"_s, u"Contato"_s);
}

bool TChecagensCadTrans::FValidaLocalAtuacao()
{
    return textoLivre(u"LocalAtuacao"_s, u"Local de atuação"_s);
}

// ------------------------------------------------------------ state and city

bool TChecagensCadTrans::EstadoExit2()
{
    // A disabled state field passes without a look, and the city list then stays as it was.
    if (!visao_.Habilitado(u"Estado"_s))
        return true;
    const QString uf = visao_.Texto(u"Estado"_s).trimmed();
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco."_s);
        recusa(u"Estado"_s, false);
        return false;
    }
    if (!consultas_.EstadoCadastrado(uf)) {
        TMessageUtil::MostrarAlerta(u"O estado não está cadastrado."_s);
        recusa(u"Estado"_s, true);
        return false;
    }
    // The cities follow the state only once it is accepted, so a refused state does not replace
    // the list.
    FiltraCidades(uf);
    return true;
}

void TChecagensCadTrans::FiltraCidades(const QString& Estado)
{
    // The same state again costs no query and leaves the chosen row alone. The flag is needed
    // beside the state because a list read for a blank state must be told from one not read yet.
    if (cidadesLidas_ && Estado == estadoCidades_)
        return;
    cidades_ = consultas_.CidadesDoEstado(Estado);
    estadoCidades_ = Estado;
    // Must be set before PosicionaCidade, which calls FiltraCidades while the flag is false; set
    // later, the two would call each other without end.
    cidadesLidas_ = true;
    QStringList nomes;
    for (const TCidadeTransportadora& c : cidades_)
        nomes << c.Nome;
    visao_.DefinirItens(u"MostraCidade"_s, nomes);
    // The items were just replaced, so the row is chosen anew from the code in the field, or none
    // when the new state lacks that city.
    PosicionaCidade();
}

void TChecagensCadTrans::PosicionaCidade()
{
    if (!cidadesLidas_)
        FiltraCidades(QString());
    const QString cod = visao_.Texto(u"CodCidade"_s).trimmed();
    int achada = -1;
    // A blank code never enters the loop and leaves no row selected. Codes are compared as text,
    // so "12" does not match "00012".
    for (int i = 0; i < cidades_.size() && !cod.isEmpty(); ++i)
        if (cidades_[i].Codigo == cod)
            achada = i;
    visao_.DefinirIndice(u"MostraCidade"_s, achada);
}

void TChecagensCadTrans::CodCidadeEnter(bool Lista)
{
    const QString uf = visao_.Texto(u"Estado"_s).trimmed();
    // A city needs a valid state first, so the focus goes back to the state instead of letting a
    // code be typed that cannot be placed.
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco."_s);
        visao_.Focar(u"Estado"_s);
        return;
    }
    if (!consultas_.EstadoCadastrado(uf)) {
        TMessageUtil::MostrarAlerta(u"O estado não está cadastrado."_s);
        visao_.DefinirTexto(u"Estado"_s, QString());
        visao_.Focar(u"Estado"_s);
        return;
    }
    visao_.DefinirStatus(1, u"Clique no botão ao lado ou aperte F2 para incluir uma cidade."_s);
    // The list opens by itself for a user who came by Enter and has no code yet; an existing code
    // is not disturbed.
    if (Lista && estado_.UltimaTecla == kEnterChecagensTrans && emBranco(u"CodCidade"_s))
        visao_.AbrirLista(u"MostraCidade"_s);
}

void TChecagensCadTrans::CodCidadeExit()
{
    visao_.DefinirStatus(1, QString());
    // The hint goes on any exit, the check runs after Enter alone. Its answer is not used here,
    // because CodCidadeExit2 itself sends the focus back.
    if (estado_.UltimaTecla == kEnterChecagensTrans)
        CodCidadeExit2();
}

bool TChecagensCadTrans::CodCidadeExit2()
{
    if (!visao_.Habilitado(u"CodCidade"_s))
        return true;
    const QString digitado = visao_.Texto(u"CodCidade"_s).trimmed();
    if (digitado.isEmpty()) {
        // Going from the blank code to the list is how a city gets picked, so that move is let
        // through without a message.
        if (visao_.Focado() == u"MostraCidade"_s)
            return true;
        TMessageUtil::MostrarAlerta(u"Cidade não pode ficar em branco."_s);
        recusa(u"CodCidade"_s, false);
        return false;
    }
    // Padded to five and written back, so the field shows the form that is looked up: "123"
    // becomes "00123".
    const QString cod = FStrZero(digitado, 5);
    visao_.DefinirTexto(u"CodCidade"_s, cod);
    if (!cidadesLidas_)
        FiltraCidades(QString());
    for (int i = 0; i < cidades_.size(); ++i)
        if (cidades_[i].Codigo == cod) {
            visao_.DefinirIndice(u"MostraCidade"_s, i);
            return true;
        }
    TMessageUtil::MostrarAlerta(u"Código da cidade não cadastrada."_s);
    // Row and code are cleared together, so the list does not go on showing a city that the code
    // no longer names.
    visao_.DefinirIndice(u"MostraCidade"_s, -1);
    recusa(u"CodCidade"_s, true);
    return false;
}

void TChecagensCadTrans::MostraCidadeCloseUp(int Indice)
{
    if (estado_.UltimaTecla == kEnterChecagensTrans || estado_.UltimaTecla == kEscChecagensTrans ||
        Indice < 0 || Indice >= cidades_.size())
        return;
    // A copy, not a reference: FiltraCidades below may replace cidades_, and a reference into the
    // old list would then no longer be valid.
    const TCidadeTransportadora c = cidades_[Indice];
    visao_.DefinirTexto(u"CodCidade"_s, c.Codigo);
    visao_.DefinirTexto(u"Estado"_s, c.Estado);
    FiltraCidades(c.Estado);
    // Forgets the earlier key, so that handlers run by the focus change do not act on it.
    estado_.UltimaTecla = 0;
    visao_.Focar(u"Cep"_s);
}

// ------------------------------------------------------------ person type and document

void TChecagensCadTrans::MascaraDocumento(bool Juridica)
{
    // 14 and 11 are the digit counts of CNPJ and CPF; the masks themselves are longer because of
    // their punctuation.
    visao_.DefinirMascara(u"CGCCPF"_s, Juridica ? kMascaraCnpjTrans : kMascaraCpfTrans, Juridica ? 14 : 11);
}

void TChecagensCadTrans::TipoPessoaChange()
{
    const QString t = visao_.Texto(u"TipoPessoa"_s).trimmed().toUpper();
    const int indice = t == u"F"_s ? 0 : t == u"J"_s ? 1 : -1;
    visao_.DefinirIndice(u"MostraTipoPes"_s, indice);
    // An unknown or missing letter clears the list but leaves the mask as it was.
    if (indice >= 0)
        MascaraDocumento(indice == 1);
}

bool TChecagensCadTrans::TipoPessoaExit2()
{
    if (!visao_.Habilitado(u"TipoPessoa"_s))
        return true;
    const QString t = visao_.Texto(u"TipoPessoa"_s).trimmed().toUpper();
    // A wrong letter is erased, and blank has its own message; past both tests the letter can only
    // be F or J, which the row choice below relies on.
    if (!t.isEmpty() && t != u"F"_s && t != u"J"_s) {
        TMessageUtil::MostrarAlerta(u"Tipo Pessoa inválido."_s, nullptr, u"Aviso"_s);
        recusa(u"TipoPessoa"_s, true);
        return false;
    }
    if (t.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Tipo Pessoa não pode ficar em branco."_s, nullptr, u"Aviso"_s);
        recusa(u"TipoPessoa"_s, false);
        return false;
    }
    visao_.DefinirIndice(u"MostraTipoPes"_s, t == u"F"_s ? 0 : 1);
    return true;
}

void TChecagensCadTrans::MostraTipoPesClick(int Indice)
{
    if (Indice < 0)
        return;
    // Taken before the writes below, so that the focus decision at the end rests on the key that
    // led here even if a handler set off by them changes the state.
    const int tecla = estado_.UltimaTecla;
    const QString letra = Indice == 0 ? u"F"_s : u"J"_s;
    const bool mudou = visao_.Texto(u"TipoPessoa"_s).trimmed().toUpper() != letra;
    visao_.DefinirTexto(u"TipoPessoa"_s, letra);
    // Choosing the type already set keeps the document; a real change empties it, since a CPF
    // cannot stand under the CNPJ mask or the other way round.
    if (mudou) {
        visao_.DefinirTexto(u"CGCCPF"_s, QString());
        visao_.Habilitar(u"btnRecuperaCPFCNPJ"_s, Indice == 1);
        MascaraDocumento(Indice == 1);
    }
    // With the arrow keys the user is still moving through the list, so the focus stays; a choice
    // made by mouse, with none of these keys before it, goes on to the document.
    if (tecla != kEscChecagensTrans && tecla != kEnterChecagensTrans && tecla != kAcimaChecagensTrans &&
        tecla != kAbaixoChecagensTrans)
        visao_.Focar(u"CGCCPF"_s);
}

bool TChecagensCadTrans::CGCCPFExit2()
{
    if (!visao_.Habilitado(u"CGCCPF"_s))
        return true;
    const QString texto = visao_.Texto(u"CGCCPF"_s);
    const QString digitos = TFuncoes::SomenteNumeros(texto).trimmed();
    QString numero = texto;
    numero.remove(u'.').remove(u'/').remove(u'-');
    numero = numero.trimmed();
    // The document decides the type, overriding the letter entered before. A CPF has 11 digits and
    // gives F, a CNPJ has 14 and gives J; twelve is the first count too long for a CPF.
    const bool juridica = digitos.size() >= 12;
    visao_.DefinirTexto(u"TipoPessoa"_s, juridica ? u"J"_s : u"F"_s);
    visao_.DefinirIndice(u"MostraTipoPes"_s, juridica ? 1 : 0);
    MascaraDocumento(juridica);
    visao_.Habilitar(u"btnRecuperaCPFCNPJ"_s, juridica);
    if (numero.isEmpty()) {
        // When blocking is off a blank document ends here with a warning, and neither the supplier
        // search nor the move to the plate takes place.
        if (BloqueiaCgcCpf) {
            TMessageUtil::MostrarAlerta(u"CNPJ/CPF não pode ficar em branco."_s, nullptr, u"Atenção"_s);
            recusa(u"CGCCPF"_s, false);
            return false;
        }
        TMessageUtil::MostrarAlerta(u"Atenção: CNPJ/CPF está em branco."_s, nullptr, u"Atenção"_s);
        return true;
    }
    if (!FValidaCPFCNPJ(numero, juridica ? u"J"_s : u"F"_s)) {
        TMessageUtil::MostrarAlerta(juridica ? u"CNPJ inválido."_s : u"CPF inválido."_s, nullptr, u"Atenção"_s);
        // When blocking is off an invalid number gets its warning and the method goes on, so a
        // supplier with the same digits can still be offered.
        if (BloqueiaCgcCpf) {
            recusa(u"CGCCPF"_s, true);
            return false;
        }
    }
    if (!digitos.isEmpty()) {
        const QString fornecedor = consultas_.FornecedorDoDocumento(digitos);
        // The link is offered only while no supplier code is filled in, so one already entered is
        // neither asked about nor overwritten.
        if (!fornecedor.isEmpty() && emBranco(u"CodEmFornece"_s)) {
            if (!TMessageUtil::Perguntar(u"Existe um fornecedor com esse CPF/CNPJ. Deseja fazer a amarração\rentre a "
                                         "transportadora que está sendo cadastrado e o fornecedor?"_s))
                return false;
            // The order matters: CadFornecedorClick reads this "S" to enable the code field, and
            // CodEmForneceExit2 passes over a disabled field without padding the code or fetching
            // the name.
            visao_.DefinirTexto(u"CadFornecedor"_s, u"S"_s);
            CadFornecedorClick();
            visao_.DefinirTexto(u"CodEmFornece"_s, fornecedor);
            CodEmForneceExit2();
        }
    }
    if (visao_.Habilitado(u"PlacaIni"_s))
        visao_.Focar(u"PlacaIni"_s);
    return true;
}

// ------------------------------------------------------------ registrations

bool TChecagensCadTrans::InscEstExit2()
{
    visao_.DefinirTexto(u"InscEst"_s, TFuncoes::TrocarAcentos(visao_.Texto(u"InscEst"_s), true));
    visao_.DefinirTexto(u"InscMun"_s, TFuncoes::TrocarAcentos(visao_.Texto(u"InscMun"_s), true));
    const QString uf = visao_.Texto(u"Estado"_s).trimmed();
    // The rules for the registration depend on the state, so without one the state check takes
    // over, gives its message and supplies the answer.
    if (uf.isEmpty())
        return EstadoExit2();
    const QString ie = visao_.Texto(u"InscEst"_s).trimmed();
    const QString tipo = visao_.Texto(u"TipoPessoa"_s).trimmed().toUpper();
    // A blank registration is accepted for a natural person; for the rest it stops or warns
    // according to BloqueiaInscEst.
    if (ie.isEmpty() && tipo != u"F"_s) {
        if (BloqueiaInscEst) {
            TMessageUtil::MostrarAlerta(u"Inscrição Estadual não pode ficar em branco."_s, nullptr, u"Atenção"_s);
            recusa(u"InscEst"_s, false);
            return false;
        }
        TMessageUtil::MostrarAlerta(u"Atenção: Inscrição Estadual está em branco."_s, nullptr, u"Atenção"_s);
        return true;
    }
    // Matching the stem ISENT covers both ISENTO and ISENTA in upper or lower case. For type F the
    // text is not checked at all.
    if (ie.toUpper().contains(u"ISENT"_s) || tipo == u"F"_s)
        return true;
    static const QStringList estados = {u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                                        u"ES"_s, u"GO"_s, u"MA"_s, u"MG"_s, u"MT"_s, u"MS"_s, u"PA"_s,
                                        u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s,
                                        u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s};
    // The 26 states and the Federal District. With another value, registration and city are
    // cleared along with the state, because both depend on it.
    if (!estados.contains(uf.toUpper())) {
        TMessageUtil::MostrarAlerta(u"Estado inválido favor verificar."_s);
        visao_.DefinirTexto(u"InscEst"_s, QString());
        visao_.DefinirTexto(u"Estado"_s, QString());
        visao_.DefinirTexto(u"CodCidade"_s, QString());
        recusa(u"Estado"_s, false);
        return false;
    }
    if (FValidaInscricaoEstadual(ie, uf.toUpper()))
        return true;
    TMessageUtil::MostrarAlerta(u"Inscrição estadual inválida para o estado."_s, nullptr, u"Atenção"_s);
    // One flag settles both outcomes: when it is on, the text is cleared and the answer is false;
    // when off, the text stays and the answer is true, though the focus is still sent back to the
    // field.
    recusa(u"InscEst"_s, BloqueiaInscEst);
    return !BloqueiaInscEst;
}

// ------------------------------------------------------------ e-mail and plate

bool TChecagensCadTrans::FEmailValido(const QString& Email)
{
    // The e-mail is optional, so an empty one is valid.
    if (Email.isEmpty())
        return true;
    static const QString sinais = u"!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/|[]{}ºª° \"'"_s;
    static const QString acentos = u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ"_s;
    const qsizetype arroba = Email.indexOf(u'@');
    const qsizetype ponto = Email.indexOf(u'.');
    const qsizetype ultimo = Email.size() - 1;
    if (arroba < 0 || ponto < 0 || arroba == 0 || arroba == ultimo || ponto == 0 || ponto == ultimo)
        return false;
    if (Email.contains(u' ') || Email.contains(u".."_s) || Email.count(u'@') > 1)
        return false;
    // Reading the character after the @ stays in range because an @ in last place was already
    // refused above.
    if (Email[arroba + 1] == u'.')
        return false;
    // Accented letters are refused along with the signs. Hyphen and underscore are in neither
    // list, so they pass inside the address and are refused only at its start, by the test below.
    for (const QChar c : Email)
        if (sinais.contains(c) || acentos.contains(c))
            return false;
    if (Email.endsWith(u'.') || Email.startsWith(u'.') || Email.startsWith(u'_') || Email.startsWith(u'-'))
        return false;
    return true;
}

bool TChecagensCadTrans::FValidaEmail()
{
    if (FEmailValido(visao_.Texto(u"EMail"_s)))
        return true;
    TMessageUtil::MostrarAlerta(u"Email inválido."_s);
    // The tab comes to the front first, because recusa moves the focus only to a visible control.
    visao_.MostrarAba(u"Informações gerais"_s);
    recusa(u"EMail"_s, false);
    return false;
}

bool TChecagensCadTrans::FValidaPlaca()
{
    const QString placa = visao_.Texto(u"PlacaIni"_s);
    // The plate is optional; one that is filled in but fails the check is erased.
    if (placa.trimmed().isEmpty())
        return true;
    if (TValidaPlacaVeiculo(placa).FValidaPlaca(placa))
        return true;
    recusa(u"PlacaIni"_s, true);
    return false;
}

// ------------------------------------------------------------ supplier link

void TChecagensCadTrans::CadFornecedorClick()
{
    const bool marcado = visao_.Texto(u"CadFornecedor"_s) == u"S"_s;
    // Whether the name can be edited stands for the whole form being open to changes; ticking the
    // box on a locked form does not unlock the supplier code.
    const bool campos = visao_.Habilitado(u"Nome"_s);
    visao_.Habilitar(u"CodEmFornece"_s, marcado && campos);
    if (marcado) {
        if (campos)
            visao_.Focar(u"CodEmFornece"_s);
        return;
    }
    visao_.DefinirTexto(u"CodEmFornece"_s, QString());
    // Runs after the code is emptied, since it clears the supplier's name only when it finds no
    // code.
    CodEmForneceChange();
    if (visao_.Habilitado(u"BtOk"_s))
        visao_.Focar(u"BtOk"_s);
}

void TChecagensCadTrans::CodEmForneceChange()
{
    if (visao_.Texto(u"CodEmFornece"_s).isEmpty())
        visao_.DefinirTexto(u"MostraFornec"_s, QString());
}

bool TChecagensCadTrans::CodEmForneceExit2()
{
    if (!visao_.Habilitado(u"CodEmFornece"_s))
        return true;
    const QString foco = visao_.Focado();
    // A user on the way to these two buttons must be able to leave with a blank or unknown code,
    // without the search window or a message.
    if (foco == u"BtCancelar"_s || foco == u"BtSair"_s)
        return true;
    if (emBranco(u"CodEmFornece"_s)) {
        QString codigo, nome;
        if (visao_.PesquisarFornecedor(codigo, nome)) {
            visao_.DefinirTexto(u"CodEmFornece"_s, codigo);
            visao_.DefinirTexto(u"MostraFornec"_s, nome);
        } else {
            visao_.Focar(u"CodEmFornece"_s);
        }
        // Tested again because the search may have filled the field. Still blank, the link is left
        // out and the exit allowed; a code that was picked goes on through the same padding and
        // lookup as a typed one.
        if (emBranco(u"CodEmFornece"_s))
            return true;
    }
    // Padded to six and written back before the lookup: "42" becomes "000042".
    const QString cod = FStrZero(visao_.Texto(u"CodEmFornece"_s).trimmed(), 6);
    visao_.DefinirTexto(u"CodEmFornece"_s, cod);
    const auto nome = consultas_.NomeFornecedor(cod);
    // No value means that the code is unknown, which is not the same as a supplier found with an
    // empty name.
    if (!nome) {
        TMessageUtil::MostrarAlerta(u"Código do fornecedor não cadastrado."_s);
        recusa(u"CodEmFornece"_s, true);
        // recusa has just emptied the code, so this also removes the name left from an earlier
        // supplier.
        CodEmForneceChange();
        return false;
    }
    visao_.DefinirTexto(u"MostraFornec"_s, *nome);
    return true;
}

void TChecagensCadTrans::BtObsFornecedorClick()
{
    TMessageUtil::MostrarInformacao(
        u"Deve existir um fornecedor cadastrado, correspondente à  transportadora. \rEste fornecedor receberá as "
        "informações de contas a  pagar  referente  à \rtransportadora. O código do fornecedor será enviado nos "
        "arquivos gerados \rpara o sped onde houver movimentações da transportadora. \rEm resumo, um código de "
        "transportadora \"x\" é igual ao código do fornecedor \"y\"."_s);
}

void TChecagensCadTrans::FoneEnter(const QString& Controle)
{
    visao_.DefinirTexto(Controle, FSomenteDigitos(visao_.Texto(Controle)));
}

void TChecagensCadTrans::FoneExit(const QString& Controle)
{
    // Reduced to digits first, so that a number already laid out, or typed with parentheses, is
    // formatted from the same starting point.
    visao_.DefinirTexto(Controle, FFormataTelefone(FSomenteDigitos(visao_.Texto(Controle))));
}
