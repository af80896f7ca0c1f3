/*
 * Runs the city, territory, route, branch, postal-code and phone fields of the salesperson form.
 * Most of them are a pair, a code edit and a look-up list, kept in step through lists held in
 * memory whose order matches the items on screen: an index gives a code, and a code gives an
 * index. FormCreate must load those lists before Mostrar positions a row on them. The exit
 * handlers of the code fields validate only when the last key was Enter, which is read from the
 * shared state, so that key has to be stored there before they run. A refused code is cleared and
 * its field takes the focus again.
 */
#include "registers/partners/enderecos_vendedor.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/consulta_cep.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/visao_cad_vende.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterEnderecosVendedor = 13;
constexpr int kEscEnderecosVendedor = 27;
const QString kMascaraCepEnderecosVendedor = u"99999-999;0;_"_s;

// The ten route pairs by the character their names end with.
const char kSufixosRotasVendedor[] = {'\0', '2', '3', '4', '5', '6', '7', '8', '9', '0'};

// Works for the edit and the look-up alike, since it looks only at the last character:
// "MostraRota3" gives "3", "CodRota0" gives "0", and "CodRota", which ends in a letter, gives the
// empty suffix of the first pair.
QString sufixoRotaVendedor(const QString& Controle)
{
    const QChar c = Controle.isEmpty() ? QChar() : Controle.back();
    return (c >= u'2' && c <= u'9') || c == u'0' ? QString(c) : QString();
}

// The code edit that follows a route pair's look-up: the next pair, and
// after the tenth the branch.
QString proximoDaRotaVendedor(const QString& Sufixo)
{
    // Stops at the ninth entry because each step reads the one after it. The empty suffix leads to
    // CodRota2, "9" to CodRota0, and "0" matches nothing here and falls through to CodEmpresa.
    for (int i = 0; i < 9; ++i) {
        const QString s = kSufixosRotasVendedor[i] ? QString(QChar::fromLatin1(kSufixosRotasVendedor[i])) : QString();
        if (s == Sufixo)
            return u"CodRota"_s + QChar::fromLatin1(kSufixosRotasVendedor[i + 1]);
    }
    return u"CodEmpresa"_s;
}

// Puts the hourglass up for its life.
class TEsperaEnderecosVendedor {
public:
    explicit TEsperaEnderecosVendedor(IVisaoCadVende& Visao) : visao_(Visao) { visao_.CursorEspera(true); }
    ~TEsperaEnderecosVendedor() { visao_.CursorEspera(false); }

private:
    IVisaoCadVende& visao_;
};

QStringList nomesEnderecosVendedor(const QList<TCodigoNomeVendedor>& Lista)
{
    QStringList r;
    for (const TCodigoNomeVendedor& c : Lista)
        r << c.Nome;
    return r;
}

int indiceEnderecosVendedor(const QList<TCodigoNomeVendedor>& Lista, const QString& Codigo)
{
    // A blank code selects nothing, even if a row in the list had an empty code.
    if (Codigo.isEmpty())
        return -1;
    for (int i = 0; i < Lista.size(); ++i)
        if (Lista[i].Codigo == Codigo)
            return i;
    return -1;
}

}  // namespace

TEnderecosVendedor::TEnderecosVendedor(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                                       IMotorCadVende& Motor, IConsultaCEP* Servico)
    : visao_(Visao), estado_(Estado), motor_(Motor), servico_(Servico), conexao_(Conexao), consultas_(Conexao)
{
}

// ------------------------------------------------------------ helpers

bool TEnderecosVendedor::emEnter() const
{
    // The key is only read here; it stays the last one stored in the shared state, whichever
    // control it was typed in.
    return estado_.UltimaTecla == kEnterEnderecosVendedor;
}

bool TEnderecosVendedor::emBranco(const QString& Controle) const
{
    return visao_.Texto(Controle).trimmed().isEmpty();
}

void TEnderecosVendedor::recusa(const QString& Controle)
{
    // Callers show their message before this, so the focus moves once the user has closed it.
    visao_.DefinirTexto(Controle, QString());
    visao_.Focar(Controle);
}

QString TEnderecosVendedor::estadoDigitado() const
{
    // Trimmed and in upper case, so that "sp" and "SP " ask for the same city list and match the
    // state it was read for.
    return visao_.Texto(u"Estado"_s).trimmed().toUpper();
}

void TEnderecosVendedor::posiciona(const QString& Lookup, const QList<TCodigoNomeVendedor>& Lista,
                                   const QString& Codigo)
{
    // A code missing from the list gives -1, which leaves the look-up without a selection instead
    // of showing the previous name.
    visao_.DefinirIndice(Lookup, indiceEnderecosVendedor(Lista, Codigo.trimmed()));
}

QString TEnderecosVendedor::codigoDoLookup(const QString& Lookup, const QList<TCodigoNomeVendedor>& Lista) const
{
    const int i = visao_.Indice(Lookup);
    // The range test covers both no selection (-1) and an index beyond the list held now; either
    // gives an empty code.
    return i >= 0 && i < Lista.size() ? Lista[i].Codigo : QString();
}

void TEnderecosVendedor::proximoSemEscEnter(const QString& Proximo)
{
    // After Enter or Esc the focus is left alone; with another last key, closing the list moves on
    // to the next field.
    if (estado_.UltimaTecla != kEscEnderecosVendedor && estado_.UltimaTecla != kEnterEnderecosVendedor)
        visao_.Focar(Proximo);
}

void TEnderecosVendedor::filtraCidades(const QString& Estado)
{
    // Avoids a query when the state has not changed. The flag is needed besides the state because
    // an empty state is also a valid key: without it, the first call for a blank state could look
    // already done. This return also skips the positioning below, so callers that changed the code
    // must position the look-up themselves.
    if (cidadesLidas_ && Estado == estadoCidades_)
        return;
    // The state is a bound value of the city query.
    cidades_ = Estado.isEmpty() ? QList<TCodigoNomeVendedor>() : consultas_.CidadesDoEstado(Estado);
    estadoCidades_ = Estado;
    cidadesLidas_ = true;
    visao_.DefinirItens(u"MostraCidade"_s, nomesEnderecosVendedor(cidades_));
    // New items make the old index meaningless, so the selection is found again from the code in
    // the edit.
    posiciona(u"MostraCidade"_s, cidades_, visao_.Texto(u"CodCidade"_s));
}

void TEnderecosVendedor::abrePracas()
{
    // Replaces the list and then finds the current code again, so a reload does not lose the
    // selection.
    pracas_ = consultas_.Pracas();
    visao_.DefinirItens(u"MostraPraca"_s, nomesEnderecosVendedor(pracas_));
    posiciona(u"MostraPraca"_s, pracas_, visao_.Texto(u"CodPraca"_s));
}

void TEnderecosVendedor::abreRotas()
{
    // One query serves all ten look-ups: they share the same items and rotas_, and each is
    // positioned by its own code edit.
    rotas_ = consultas_.Rotas();
    const QStringList nomes = nomesEnderecosVendedor(rotas_);
    for (const char s : kSufixosRotasVendedor) {
        const QString sufixo = s ? QString(QChar::fromLatin1(s)) : QString();
        visao_.DefinirItens(u"MostraRota"_s + sufixo, nomes);
        posiciona(u"MostraRota"_s + sufixo, rotas_, visao_.Texto(u"CodRota"_s + sufixo));
    }
}

// ------------------------------------------------------------ life of the window

void TEnderecosVendedor::FormCreate()
{
    // Forces the first read of the cities whatever state is on screen. The lists loaded here are
    // the ones Mostrar later searches for territories and routes.
    cidadesLidas_ = false;
    filtraCidades(estadoDigitado());
    abrePracas();
    abreRotas();
    FAbreFiliais(QString());
    visao_.Mostrar(u"GbRotas"_s, true);
    PMascaraCEP();
}

void TEnderecosVendedor::FormActivate()
{
    // Territories added in their register meanwhile are found.
    abrePracas();
}

void TEnderecosVendedor::Mostrar(const QVariantHash& Linha)
{
    const auto t = [&](const char* Coluna) { return db::TextoDaLinha(Linha, QString::fromLatin1(Coluna)).trimmed(); };
    for (const char* c : {"CodPraca", "MostraPraca", "CodEmpresa", "MostraEmpresa", "GbRotas"})
        visao_.Mostrar(QString::fromLatin1(c), true);
    // Set before the list is filtered, because filtraCidades positions by the text of this edit.
    visao_.DefinirTexto(u"CodCidade"_s, t("CODCIDADE"));
    filtraCidades(t("ESTADO"));
    // Needed when two rows in a row have the same state: filtraCidades then returns early and
    // would leave the previous city selected.
    posiciona(u"MostraCidade"_s, cidades_, t("CODCIDADE"));
    visao_.DefinirTexto(u"CodPraca"_s, t("CODPRACA"));
    posiciona(u"MostraPraca"_s, pracas_, t("CODPRACA"));
    for (int i = 0; i < 10; ++i) {
        const QString sufixo =
            kSufixosRotasVendedor[i] ? QString(QChar::fromLatin1(kSufixosRotasVendedor[i])) : QString();
        // Control suffix and column number differ at the ends: the first pair has neither, the
        // second is CodRota2 with CODROTA2, and the tenth is CodRota0 with CODROTA10.
        const QString coluna = i == 0 ? u"CODROTA"_s : u"CODROTA"_s + QString::number(i + 1);
        const QString codigo = db::TextoDaLinha(Linha, coluna).trimmed();
        visao_.Mostrar(u"CodRota"_s + sufixo, true);
        visao_.Mostrar(u"MostraRota"_s + sufixo, true);
        visao_.DefinirTexto(u"CodRota"_s + sufixo, codigo);
        posiciona(u"MostraRota"_s + sufixo, rotas_, codigo);
    }
    // Read again with no code, because FValidaFilial replaces the list with the result for a
    // single code.
    FAbreFiliais(QString());
    visao_.DefinirTexto(u"CodEmpresa"_s, t("CODEMPRESA"));
    posiciona(u"MostraEmpresa"_s, filiais_, t("CODEMPRESA"));
}

// Clears codes and selections but keeps the lists in memory, so the next row can be shown without
// loading them again.
void TEnderecosVendedor::Limpar()
{
    for (const char* c : {"CodCidade", "CodPraca", "CodEmpresa"})
        visao_.DefinirTexto(QString::fromLatin1(c), QString());
    for (const char* c : {"MostraCidade", "MostraPraca", "MostraEmpresa"})
        visao_.DefinirIndice(QString::fromLatin1(c), -1);
    for (const char s : kSufixosRotasVendedor) {
        const QString sufixo = s ? QString(QChar::fromLatin1(s)) : QString();
        visao_.DefinirTexto(u"CodRota"_s + sufixo, QString());
        visao_.DefinirIndice(u"MostraRota"_s + sufixo, -1);
    }
}

bool TEnderecosVendedor::EscFechaLista()
{
    // True tells the caller that Esc was used up by a list handled here. With no list open, or
    // with another one such as MostraEmpresa, the answer is false.
    const QString lista = visao_.ListaAberta();
    if (lista == u"MostraPraca"_s) {
        visao_.DefinirTexto(u"CodPraca"_s, QString());
        // Unlike the city and the routes, which return to their own code edit, the territory is
        // left blank and the focus moves on.
        visao_.Focar(u"Comissao"_s);
        return true;
    }
    if (lista == u"MostraCidade"_s) {
        recusa(u"CodCidade"_s);
        return true;
    }
    if (lista.startsWith(u"MostraRota"_s)) {
        recusa(FEditRota(lista));
        return true;
    }
    return false;
}

// ------------------------------------------------------------ city and state

void TEnderecosVendedor::EstadoChange()
{
    filtraCidades(estadoDigitado());
}

void TEnderecosVendedor::CodCidadeEnter()
{
    const QString uf = estadoDigitado();
    // A blank state passes at this point; MostraCidadeEnter is the one that refuses it, since the
    // list depends on it.
    if (!uf.isEmpty() && !consultas_.EstadoCadastrado(uf)) {
        TMessageUtil::MostrarAlerta(u"O estado não está cadastrado!"_s);
        recusa(u"Estado"_s);
    }
}

void TEnderecosVendedor::MostraCidadeEnter()
{
    const QString uf = estadoDigitado();
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco!"_s);
        visao_.Focar(u"Estado"_s);
        return;
    }
    if (!consultas_.EstadoCadastrado(uf)) {
        TMessageUtil::MostrarAlerta(u"O estado não está cadastrado!"_s);
        recusa(u"Estado"_s);
        return;
    }
    // Opens the list only for someone who came by Enter with no code typed; a filled code needs no
    // choice.
    if (emEnter() && emBranco(u"CodCidade"_s))
        visao_.AbrirLista(u"MostraCidade"_s);
}

void TEnderecosVendedor::MostraCidadeCloseUp()
{
    proximoSemEscEnter(u"Cep"_s);
}

void TEnderecosVendedor::DsCidadesDataChange(int Indice)
{
    // The focus test limits this to moves made in the look-up itself. Selections set by posiciona
    // while another control has the focus do not write back over the code being typed.
    if (visao_.Focado() == u"MostraCidade"_s && Indice >= 0 && Indice < cidades_.size())
        visao_.DefinirTexto(u"CodCidade"_s, cidades_[Indice].Codigo);
}

void TEnderecosVendedor::MostraCidadeClick()
{
    visao_.DefinirTexto(u"CodCidade"_s, codigoDoLookup(u"MostraCidade"_s, cidades_));
}

void TEnderecosVendedor::CodCidadeChange()
{
    posiciona(u"MostraCidade"_s, cidades_, visao_.Texto(u"CodCidade"_s));
}

// Leaving by another key or by the mouse skips the check, so calling FValidaCidade directly is the
// way to check the field whatever key was used.
void TEnderecosVendedor::CodCidadeExit()
{
    if (emEnter())
        FValidaCidade();
}

bool TEnderecosVendedor::FValidaCidade()
{
    const QString campo = u"CodCidade"_s;
    // A disabled or blank field counts as valid: the city is not required here.
    if (!visao_.Habilitado(campo) || emBranco(campo))
        return true;
    // The padded code goes back into the edit before the search, because the comparison with the
    // list is exact and the field must hold the form that was checked.
    const QString codigo = FStrZero(visao_.Texto(campo).trimmed(), 5);
    visao_.DefinirTexto(campo, codigo);
    // Only the cities of the typed state are in the list.
    filtraCidades(estadoDigitado());
    if (indiceEnderecosVendedor(cidades_, codigo) < 0) {
        TMessageUtil::MostrarAlerta(u"Código da cidade não cadastrado!"_s);
        visao_.DefinirIndice(u"MostraCidade"_s, -1);
        recusa(campo);
        return false;
    }
    posiciona(u"MostraCidade"_s, cidades_, codigo);
    return true;
}

void TEnderecosVendedor::BtIncluiCidadeClick()
{
    visao_.AbrirCadastroCidades();
}

void TEnderecosVendedor::BtIncluiPracaClick()
{
    visao_.AbrirCadastroPracas();
}

// ------------------------------------------------------------ postal code and phone

void TEnderecosVendedor::PMascaraCEP()
{
    visao_.DefinirMascara(u"Cep"_s, kMascaraCepEnderecosVendedor, 9);
}

void TEnderecosVendedor::CepExit()
{
    // Looks the address up only while street, district and state are blank and no city is settled,
    // so leaving the field does not overwrite an address already filled in. The look-up comes
    // before the check, which runs only after Enter.
    if (emBranco(u"Endereco"_s) && emBranco(u"Bairro"_s) && emBranco(u"Estado"_s) &&
        (visao_.Indice(u"MostraCidade"_s) < 0 || emBranco(u"CodCidade"_s)))
        PBuscaCEP();
    if (emEnter())
        FValidaCEP();
}

bool TEnderecosVendedor::FValidaCEP()
{
    try {
        QString cep = visao_.Texto(u"Cep"_s);
        // Removes what the mask may leave in the text: "01310-100" becomes eight characters and
        // passes, while "0131_-___" becomes "0131" and is refused as incomplete.
        cep.remove(u' ').remove(u'-').remove(u'_');
        if (cep.isEmpty()) {
            TMessageUtil::MostrarAlerta(u"O CEP não pode ficar em branco."_s);
            visao_.Focar(u"Cep"_s);
            return false;
        }
        if (cep.size() < 8) {
            TMessageUtil::MostrarAlerta(u"Preencha todos os dígitos do CEP."_s);
            visao_.Focar(u"Cep"_s);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // A program exception gives its own class name; any other has no such method, so the cast
        // yields null and the runtime type name is used. The text, the original message and the
        // class are then joined with carriage returns into one new Exception.
        const auto* propria = dynamic_cast<const EMovanta*>(&e);
        const QString classe = QString::fromLatin1(propria ? propria->ClassName() : typeid(e).name());
        throw Exception(u"Houve um problema ao validar o CEP."_s + u'\r' + MensagemDe(e) + u'\r' + classe);
    }
}

void TEnderecosVendedor::PBuscaCEP()
{
    visao_.DefinirMascara(u"Cep"_s, QString(), 9);
    // Kept before the web look-up, which can write the Cep field and still return false. The typed
    // number is then restored, whether or not the local table knew it.
    const QString cep = FSomenteNumeros(visao_.Texto(u"Cep"_s));
    if (!FBuscaCEPWeb()) {
        PBuscaCEPLocal(cep);
        visao_.DefinirTexto(u"Cep"_s, cep);
    }
    // With a street found, the next thing to type is the phone; without one, the street. The mask
    // returns only after the last write to Cep.
    visao_.Focar(emBranco(u"Endereco"_s) ? u"Endereco"_s : u"Telefone"_s);
    PMascaraCEP();
}

bool TEnderecosVendedor::FBuscaCEPWeb()
{
    const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad();
    // Here a missing parameter record also turns the web look-up off, as the value 0 does.
    if (!paracad || paracad->GetBuscaCEPBrasilApi() == 0)
        return false;
    const QString cep = FSomenteNumeros(visao_.Texto(u"Cep"_s));
    if (cep.isEmpty())
        return false;
    const TEsperaEnderecosVendedor espera(visao_);
    try {
        // The service passed to the constructor has priority; a null one means the registered
        // service is asked.
        const TJSONConsultaCEP r = servico_ ? servico_->ConsultaCEP(cep) : IConsultaCEP::ConsultaRegistrada(cep);
        visao_.DefinirTexto(u"Endereco"_s, r.Rua);
        visao_.DefinirTexto(u"Bairro"_s, r.Bairro);
        visao_.DefinirTexto(u"Estado"_s, r.Estado);
        visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(r.Cep));
        // Drops the remembered state so that the cities are read again even if the answer is for
        // the same state as before.
        cidadesLidas_ = false;
        filtraCidades(r.Estado.trimmed().toUpper());
        // City names are compared exactly, so the service's name is put in upper case first. The
        // first match sets both the code and the look-up.
        const QString cidade = r.Cidade.toUpper();
        for (const TCodigoNomeVendedor& c : cidades_)
            if (c.Nome == cidade) {
                visao_.DefinirTexto(u"CodCidade"_s, c.Codigo);
                posiciona(u"MostraCidade"_s, cidades_, c.Codigo);
                break;
            }
        // Fields are already filled when this is judged: an answer without a CEP returns false and
        // lets the local table write over them.
        return !r.Cep.trimmed().isEmpty();
    } catch (const std::exception&) {
        // The service off or the postal code unknown to it: the local table
        // is asked instead, without a word.
        return false;
    }
}

void TEnderecosVendedor::cidadeDaLinha(const TLinhaCepVendedor& Linha)
{
    // The order matters: FValidaCidade filters by the state in the edit and searches the code in
    // that list, so the state must be written before the code is checked.
    visao_.DefinirTexto(u"Estado"_s, Linha.Uf);
    filtraCidades(Linha.Uf.toUpper());
    visao_.DefinirTexto(u"CodCidade"_s, consultas_.CodigoCidade(Linha.Cidade, Linha.Uf));
    FValidaCidade();
}

void TEnderecosVendedor::PBuscaCEPLocal(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return;
    const QList<TLinhaCepVendedor> linhas = consultas_.LinhasCep(Cep.trimmed());
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"CEP não encontrado."_s, nullptr, u"Alerta"_s);
        return;
    }
    const TLinhaCepVendedor& l = linhas.first();
    // "AV" and "Brasil" become "AV. Brasil"; with a blank type the street stands alone.
    visao_.DefinirTexto(u"Endereco"_s, l.TipoLoc.trimmed().isEmpty() ? l.Rua : l.TipoLoc + u". "_s + l.Rua);
    visao_.DefinirTexto(u"Bairro"_s, l.Bairro);
    cidadeDaLinha(l);
    // A second row replaces the state and the city of the first, while street and district stay
    // with the first. Rows beyond the second are not used.
    if (linhas.size() > 1)
        cidadeDaLinha(linhas[1]);
}

void TEnderecosVendedor::TelefoneEnter()
{
    // The punctuation is taken off for typing and put back by TelefoneExit, which reduces the text
    // to digits again before formatting, so repeated visits do not pile up separators.
    visao_.DefinirTexto(u"Telefone"_s, FSomenteDigitos(visao_.Texto(u"Telefone"_s)));
}

void TEnderecosVendedor::TelefoneExit()
{
    visao_.DefinirTexto(u"Telefone"_s, FFormataTelefone(FSomenteDigitos(visao_.Texto(u"Telefone"_s))));
}

// ------------------------------------------------------------ territory

void TEnderecosVendedor::CodPracaChange()
{
    posiciona(u"MostraPraca"_s, pracas_, visao_.Texto(u"CodPraca"_s));
}

void TEnderecosVendedor::MostraPracaClick()
{
    // With nothing selected the code is emptied, unlike MostraRotaClick, which then keeps it.
    visao_.DefinirTexto(u"CodPraca"_s, codigoDoLookup(u"MostraPraca"_s, pracas_));
}

void TEnderecosVendedor::MostraPacaEnter()
{
    if (emEnter() && emBranco(u"CodPraca"_s))
        visao_.AbrirLista(u"MostraPraca"_s);
}

void TEnderecosVendedor::MostraPracaCloseUp()
{
    proximoSemEscEnter(u"Comissao"_s);
}

void TEnderecosVendedor::DsPracTraDataChange(int Indice)
{
    // Acts only while the look-up has the focus, so positioning it from the code edit does not
    // write the code back.
    if (visao_.Focado() == u"MostraPraca"_s && Indice >= 0 && Indice < pracas_.size())
        visao_.DefinirTexto(u"CodPraca"_s, pracas_[Indice].Codigo);
}

void TEnderecosVendedor::CodPracaExit()
{
    if (emEnter())
        FValidaPraca();
}

bool TEnderecosVendedor::FValidaPraca()
{
    const QString campo = u"CodPraca"_s;
    // A disabled field is accepted at once, without a query and without moving the focus.
    if (!visao_.Habilitado(campo))
        return true;
    if (!emBranco(campo)) {
        const QString codigo = FStrZero(visao_.Texto(campo).trimmed(), 4);
        visao_.DefinirTexto(campo, codigo);
        // Asks the database and not pracas_, so a territory missing from the loaded list can still
        // be accepted; the look-up then shows no selection.
        if (!consultas_.PracaCadastrada(codigo)) {
            TMessageUtil::MostrarAlerta(u"Código da praça não está cadastrado!"_s);
            recusa(campo);
            return false;
        }
    }
    posiciona(u"MostraPraca"_s, pracas_, visao_.Texto(campo));
    // When BtOk has the focus the user is confirming the form, and moving to Comissao would pull
    // the focus away from the button.
    if (visao_.Focado() != u"BtOk"_s && !emBranco(campo))
        visao_.Focar(u"Comissao"_s);
    return true;
}

// ------------------------------------------------------------ routes

QString TEnderecosVendedor::FEditRota(const QString& Controle)
{
    // Accepts the name of either control of the pair, so the route handlers below can be given the
    // edit or the look-up: "MostraRota4" and "CodRota4" both give "CodRota4".
    return u"CodRota"_s + sufixoRotaVendedor(Controle);
}

QString TEnderecosVendedor::FLookupRota(const QString& Controle)
{
    return u"MostraRota"_s + sufixoRotaVendedor(Controle);
}

void TEnderecosVendedor::CodRotaChange(const QString& Controle)
{
    posiciona(FLookupRota(Controle), rotas_, visao_.Texto(FEditRota(Controle)));
}

void TEnderecosVendedor::MostraRotaClick(const QString& Controle)
{
    const QString codigo = codigoDoLookup(FLookupRota(Controle), rotas_);
    // An empty code means no item is selected, and the typed code is then left as it is.
    if (!codigo.isEmpty())
        visao_.DefinirTexto(FEditRota(Controle), codigo);
}

void TEnderecosVendedor::MostraRotaEnter(const QString& Controle)
{
    if (emEnter() && emBranco(FEditRota(Controle)))
        visao_.AbrirLista(FLookupRota(Controle));
}

void TEnderecosVendedor::MostraRotaCloseUp(const QString& Controle)
{
    // Moves on only when a route was chosen: from MostraRota3 to CodRota4, from MostraRota0 to
    // CodEmpresa. Closing the list without a choice leaves the focus where it is.
    if (visao_.Indice(FLookupRota(Controle)) >= 0)
        proximoSemEscEnter(proximoDaRotaVendedor(sufixoRotaVendedor(Controle)));
}

void TEnderecosVendedor::DsRotasDataChange(const QString& Controle, int Indice)
{
    if (visao_.Focado() == FLookupRota(Controle) && Indice >= 0 && Indice < rotas_.size())
        visao_.DefinirTexto(FEditRota(Controle), rotas_[Indice].Codigo);
}

void TEnderecosVendedor::CodRotaExit(const QString& Controle)
{
    if (emEnter())
        FValidaRota(Controle);
}

bool TEnderecosVendedor::FValidaRota(const QString& Controle)
{
    const QString campo = FEditRota(Controle);
    // Routes are optional, so a blank or disabled one passes.
    if (!visao_.Habilitado(campo) || emBranco(campo))
        return true;
    const QString codigo = FStrZero(visao_.Texto(campo).trimmed(), 5);
    visao_.DefinirTexto(campo, codigo);
    // Searches the list in memory, without a query, so rotas_ must be loaded before this check.
    if (indiceEnderecosVendedor(rotas_, codigo) < 0) {
        TMessageUtil::MostrarAlerta(u"Rota não cadastrada!"_s);
        recusa(campo);
        // The selection is removed as well, so a refused code does not leave a route name on
        // screen.
        visao_.DefinirIndice(FLookupRota(Controle), -1);
        return false;
    }
    posiciona(FLookupRota(Controle), rotas_, codigo);
    return true;
}

// ------------------------------------------------------------ branch

bool TEnderecosVendedor::FAbreFiliais(const QString& CodEmpresa)
{
    // The result doubles as an existence test: FValidaFilial passes one code and takes an empty
    // answer as not registered. The look-up shows whatever this call returned until the next one.
    filiais_ = consultas_.Filiais(CodEmpresa);
    visao_.DefinirItens(u"MostraEmpresa"_s, nomesEnderecosVendedor(filiais_));
    posiciona(u"MostraEmpresa"_s, filiais_, visao_.Texto(u"CodEmpresa"_s));
    return !filiais_.isEmpty();
}

void TEnderecosVendedor::CodEmpresaChange()
{
    posiciona(u"MostraEmpresa"_s, filiais_, visao_.Texto(u"CodEmpresa"_s));
}

void TEnderecosVendedor::MostraEmpresaClick()
{
    visao_.DefinirTexto(u"CodEmpresa"_s, codigoDoLookup(u"MostraEmpresa"_s, filiais_));
}

void TEnderecosVendedor::MostraEmpresaEnter()
{
    if (emEnter() && emBranco(u"CodEmpresa"_s))
        visao_.AbrirLista(u"MostraEmpresa"_s);
}

void TEnderecosVendedor::MostraEmpresaCloseUp()
{
    // The branch comes last in the chain of route fields, so the focus goes on to the phone.
    proximoSemEscEnter(u"Telefone"_s);
}

void TEnderecosVendedor::CodEmpresaExit()
{
    if (emEnter())
        FValidaFilial();
}

bool TEnderecosVendedor::FValidaFilial()
{
    const QString campo = u"CodEmpresa"_s;
    if (emBranco(campo))
        return true;
    // Padded and written back first, since this form of the code is both the one queried and the
    // one the look-up is positioned by inside FAbreFiliais.
    const QString codigo = FStrZero(visao_.Texto(campo).trimmed(), 2);
    visao_.DefinirTexto(campo, codigo);
    if (!FAbreFiliais(codigo)) {
        TMessageUtil::MostrarAlerta(u"Filial não cadastrada!"_s);
        recusa(campo);
        return false;
    }
    return true;
}
