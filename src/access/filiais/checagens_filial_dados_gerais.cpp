// The branch register's checks of the general data beyond identity and
// address: the fields NF-e issuing requires, the branch e-mail, the
// characters the XML documents refuse, the main CNAE, "Ativa", the address
// from the postal code, the main partner and the integration settings.

#include "access/filiais/checagens_filial.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/filiais/cadastro_filiais_regras.h"
#include "access/filiais/filial_dados_gerais_dao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

namespace {

using C = TCamposFilial;
using R = TChecagemFilial;

}  // namespace

// Stops at the first blank field, in the order of the table below, so the user gets one message
// and one focus at a time.
R TChecagensFilial::FValidaObrigatoriosNFe(C& Campos)
{
    // The first element is a reference to the field in Campos, so nothing is copied. The array
    // must stay local to this call, since its entries are valid only while Campos is.
    const std::tuple<const QString&, const char*, const char*> obrigatorios[] = {
        {Campos.InscEst, "InscEst", "Inscrição Estadual não pode ficar em branco."},
        {Campos.Numero, "Numero", "Número não pode ficar em branco."},
        {Campos.mail, "mail", "Email não pode ficar em branco."},
    };
    for (const auto& [texto, controle, mensagem] : obrigatorios)
        if (texto.isEmpty())
            return R::Falha(QString::fromUtf8(mensagem), QLatin1String(controle));
    return {};
}

// A blank e-mail passes here, since FValidaObrigatoriosNFe is the check that refuses a missing
// one. Only what was typed is tested for its form, without the blanks around it, and the field
// itself is left as typed.
R TChecagensFilial::FValidaEmailFilial(C& Campos)
{
    const QString email = Campos.mail.trimmed();
    if (email.isEmpty() || TFuncoes::ValidarEmail(email))
        return {};
    return R::Falha(QStringLiteral("O e-mail informado não é válido ou possui caracteres especiais."),
                    QStringLiteral("mail"));
}

R TChecagensFilial::FTextoTemCaracterInvalidoXML(const QString& Texto, const QString& NomeCampo,
                                                 const QString& Controle)
{
    // An empty message is the sign that the text is acceptable. The rule that decides and the
    // wording both live in MensagemTextoInvalidoXML, so this method adds only the focus.
    const QString mensagem = regrasFilial::MensagemTextoInvalidoXML(Texto, NomeCampo);
    if (mensagem.isEmpty())
        return {};
    R r = R::Falha(mensagem);
    r.Foco = Controle;
    return r;
}

// Each entry pairs a member pointer, through which the loop reads and rewrites the field, with the
// control to focus and the words for the message. The check cleans the first offending field but
// still fails, so the user sees the changed text before confirming again. With both the name and
// the district offending, the first run handles the name and returns, and the district waits for a
// later run.
R TChecagensFilial::FValidaCaracteresEspeciais(C& Campos)
{
    struct Campo {
        QString C::*membro;
        const char* controle;
        const char* rotulo;
    };
    QList<Campo> campos{{&C::NomeEmpresa, "NomeEmpresa", "no nome da empresa"},
                        {&C::Endereco, "Endereco", "no endereço"},
                        {&C::RazaoSocial, "RazaoSocial", "na razão social"},
                        {&C::Bairro, "Bairro", "no bairro"}};
    // Item 2 is "9- Outros", the origin whose process number is typed by hand. For the other
    // origins the process comes from a list, so its text isn't checked here.
    if (Campos.cbbOrigem == 2)
        campos << Campo{&C::edtNumProcesso, "edtNumProcesso", "na identificação do processo"};
    for (const Campo& c : campos) {
        // It must be a reference: the cleaned text assigned below has to reach Campos and not a
        // copy.
        QString& texto = Campos.*c.membro;
        if (!TFuncoes::ContemCaracterEspecial(texto))
            continue;
        texto = regrasFilial::SemCaracteresEspeciais(texto);
        return R::Falha(regrasFilial::MensagemCaracteresEspeciais(QString::fromUtf8(c.rotulo)),
                        QLatin1String(c.controle));
    }
    return {};
}

R TChecagensFilial::FValidaCNAEObrigatorio(C& Campos)
{
    // The order matters: whether the branch uses NFS-e is asked only when the CNAE is blank, and a
    // branch without NFS-e may leave it blank.
    if (!Campos.CNAE.trimmed().isEmpty() || !FFilialUtilizaNFSe(Campos.CodEmpresa.trimmed()))
        return {};
    return R::Falha(QStringLiteral("Código CNAE não pode ficar em branco."), QStringLiteral("CNAE"));
}

// A field that is off passes untouched. A blank code has three outcomes: it passes while the focus
// is on the list, moves on to the list after Enter, or is refused. A typed code is filled and
// looked up, and is cleared when the table doesn't have it.
R TChecagensFilial::FValidaCNAE(C& Campos)
{
    if (!Campos.Ligado("CNAE"))
        return {};
    const QString lista = QStringLiteral("MostraCNAEPrincipal");
    if (Campos.CNAE.trimmed().isEmpty()) {
        // With the focus already on the list the user is about to choose the code there, so
        // refusing the blank field would get in the way.
        if (Campos.ComFoco("MostraCNAEPrincipal"))
            return {};
        // Enter goes on to the list, which drops down to choose from.
        if (Campos.UltimaTeclaEnter && Campos.Ligado("MostraCNAEPrincipal") && Campos.ListaCnaeVisivel)
            return R::Segue(lista);
        Campos.CNAE.clear();
        return R::Falha(QStringLiteral("CNAE não pode ficar em branco!"), QStringLiteral("CNAE"));
    }
    // The filled code is written back before the look-up, so the field ends up holding exactly the
    // seven-character form that was found.
    Campos.CNAE = FPreenche(Campos.CNAE.trimmed(), QStringLiteral("0"), 7, true);
    if (!TFilialDadosGeraisDao(dbMovanta_).CnaeExiste(Campos.CNAE)) {
        Campos.CNAE.clear();
        return R::Falha(QStringLiteral("Código CNAE não cadastrado!"), QStringLiteral("CNAE"));
    }
    // When the focus is on the confirmation button the check just passes. Sending the focus to the
    // list at that point would pull the user away from confirming.
    return Campos.ComFoco("BtOk") ? R() : R::Segue(lista);
}

bool TChecagensFilial::FOutraFilialAtiva(const QString& Codigo)
{
    if (Codigo.trimmed().isEmpty())
        return true;
    // The code is brought to two digits before the query, which has to leave out this very branch:
    // a code in another form would not match it.
    return TFilialDadosGeraisDao(dbMovanta_).OutraFilialAtiva(FStrZero(Codigo.trimmed(), 2));
}

R TChecagensFilial::FilialAtivaClick(C& Campos)
{
    // Requiring the focus on the check box limits this to the user's own click, so a value set
    // while a record is being shown is not questioned. It acts only in modes "I" and "A", and only
    // when the box has just been unchecked.
    if (!Campos.ComFoco("FilialAtiva") || (Campos.Opcao != QLatin1String("I") && Campos.Opcao != QLatin1String("A")) ||
        Campos.FilialAtiva)
        return {};
    if (FOutraFilialAtiva(Campos.CodEmpresa))
        return {};
    // Setting the flag back also ends the matter for a repeated call, which returns at once
    // because FilialAtiva is on again.
    Campos.FilialAtiva = true;
    return R::Falha(QStringLiteral(
        "Esta filial não poderá ser desativada porque não existem outras filiais ativas na base de dados. Esta ação "
        "impossibilitaria o uso do sistema no próximo acesso dos usuários."));
}

bool TChecagensFilial::FPreencheEnderecoAoSairDoCEP(const C& Campos)
{
    const bool vazios = Campos.Endereco.trimmed().isEmpty() && Campos.Bairro.trimmed().isEmpty() &&
                        Campos.Estado.trimmed().isEmpty();
    // The city counts as chosen only when both its name and its code are there. A code alone, with
    // the other three fields blank, still lets the address be filled.
    const bool cidadeEscolhida = !Campos.MostraCidade.isEmpty() && !Campos.CodCidade.trimmed().isEmpty();
    return vazios && !cidadeEscolhida;
}

bool TChecagensFilial::FBuscaCEPWeb(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return false;
    // On unless the installation turned it off.
    const auto paracad = TParametrosBO::getInstancia()->BuscaParacad();
    // Without a parameter record the look-up is on. With one, only the value 1 keeps it on.
    return !paracad || paracad->GetBuscaCEPBrasilApi() == 1;
}

std::optional<TJSONConsultaCEP> TChecagensFilial::ConsultaCEPWeb(const QString& Cep)
{
    try {
        return IConsultaCEP::ConsultaRegistrada(Cep);
    } catch (const std::exception&) {
        // A failed look-up is turned into "no answer", which makes PAtualizaEnderecoPorCEP go on
        // to the local table instead of stopping the user with an error.
        return std::nullopt;
    }
}

// The city check of the postal-code look-up: the code filled must be a city
// of the state.
R TChecagensFilial::validaCidadeCep(C& Campos)
{
    // recusaCidade gives nothing when the city is good, and value_or turns that into a passed
    // result. The name shown is cleared together with a refused code.
    return recusaCidade(Campos, QLatin1Char('.'), true).value_or(R{});
}

R TChecagensFilial::PAtualizaEnderecoPorCEP(C& Campos, const std::optional<TJSONConsultaCEP>& Web)
{
    // The typed digits are kept apart from the field, because the search in the local table needs
    // them after the field has been rewritten.
    const QString cep = FSomenteDigitos(Campos.CEP);
    Campos.CEP = cep;
    // The number and the complement belong to the former address, so they are emptied whether or
    // not the new postal code is found.
    Campos.Numero.clear();
    Campos.Complemento.clear();
    R r;
    bool viaWeb = false;
    // Only an answer that carries the postal code takes the place of what
    // the user typed.
    if (Web && !FSomenteDigitos(Web->Cep).isEmpty()) {
        Campos.Endereco = Web->Rua;
        Campos.Bairro = Web->Bairro;
        Campos.Estado = Web->Estado;
        const QString cepWeb = FSomenteDigitos(Web->Cep);
        Campos.CEP = cepWeb;
        // The city by its name among the state's.
        const QString cidade = Web->Cidade.toUpper();
        // The web answer brings the city's name and not the register's own code, so the code is
        // taken from the state's list. Estado must be set before this line, since it selects that
        // list.
        for (const auto& [codigo, nome] : TCadastroFiliaisDao(dbMovanta_).CidadesDoEstado(Campos.Estado.trimmed())) {
            if (nome.compare(cidade, Qt::CaseInsensitive) == 0) {
                Campos.CodCidade = codigo;
                Campos.MostraCidade = nome;
                break;
            }
        }
        viaWeb = !cepWeb.isEmpty();
    }
    if (!viaWeb && !cep.isEmpty()) {
        TFilialDadosGeraisDao dao(dbMovanta_);
        const QList<QVariantMap> linhas = dao.Ceps(cep);
        if (linhas.isEmpty()) {
            // The message is added straight to the list and not through Falha, so an unknown
            // postal code warns without failing the check.
            r.Mensagens << TMensagemFilial{QStringLiteral("CEP não encontrado."), false, QStringLiteral("Alerta"), {}};
        } else {
            auto t = [](const QVariantMap& L, const char* Coluna) {
                return L.value(QLatin1String(Coluna)).toString().trimmed();
            };
            const QVariantMap& l = linhas.first();
            const QString tipo = t(l, "TIPOLOC");
            // The street type goes before the name with a period: "AV" and "BRASIL" become "AV.
            // BRASIL". Without a type the street stands alone.
            Campos.Endereco = tipo.isEmpty() ? t(l, "RUA") : tipo + QStringLiteral(". ") + t(l, "RUA");
            Campos.Bairro = t(l, "BAIRRO1");
            Campos.Estado = t(l, "UF");
            Campos.CodCidade = dao.CodCidadePorNome(t(l, "CIDADE"), t(l, "UF"));
            // Only the messages of the city check are taken over. Its failure and its focus are
            // dropped, as the focus is decided at the end.
            r.Mensagens << validaCidadeCep(Campos).Mensagens;
            if (linhas.size() > 1) {
                // The second row's state and city, the city searched in the first row's state.
                const QVariantMap& segunda = linhas.at(1);
                Campos.Estado = t(segunda, "UF");
                Campos.CodCidade = dao.CodCidadePorNome(t(segunda, "CIDADE"), t(l, "UF"));
                r.Mensagens << validaCidadeCep(Campos).Mensagens;
            }
        }
    }
    // An address still empty has to be typed first. Otherwise the next thing to fill in is the
    // number, which was cleared above.
    r.Foco = Campos.Endereco.isEmpty() ? QStringLiteral("Endereco") : QStringLiteral("Numero");
    return r;
}

R TChecagensFilial::FValidaTipoPessoaSocio(C& Campos)
{
    if (!Campos.Ligado("edtCodTipoPes"))
        return {};
    const QString tipo = Campos.edtCodTipoPes;
    const QString controle = QStringLiteral("edtCodTipoPes");
    if (tipo.isEmpty()) {
        // While the focus is on the list of types the choice is still being made, so a blank code
        // isn't refused yet.
        if (Campos.ComFoco("cmbMostraTipoPes"))
            return {};
        return R::Falha(QStringLiteral("Tipo de pessoa não pode ficar em branco."), controle);
    }
    if (tipo != QLatin1String("F") && tipo != QLatin1String("J")) {
        // Taking the selection off the list keeps it from showing a type that doesn't belong to
        // the refused code, which stays in its field.
        Campos.cmbMostraTipoPes = -1;
        return R::Falha(QStringLiteral("Tipo de pessoa inválido."), controle);
    }
    return {};
}

R TChecagensFilial::FValidaDocumentoSocio(C& Campos)
{
    if (!Campos.Ligado("edtCGCCPFSocio"))
        return {};
    // Fourteen digits is the length of a CNPJ, the longer of the two documents. Separators are
    // dropped first, so they don't use up that length.
    const QString digitos = FSomenteDigitos(Campos.edtCGCCPFSocio).left(14);
    Campos.edtCGCCPFSocio = digitos;
    bool numero = false;
    digitos.toLongLong(&numero);
    // The conversion serves to refuse an empty text, which is no number; fourteen digits fit
    // easily in 64 bits. So a blank document fails while the field is on. TipoDocumento then has
    // to recognise the digits as one of the two kinds.
    if (numero && !regrasFilial::TipoDocumento(digitos).isEmpty())
        return {};
    Campos.edtCGCCPFSocio.clear();
    return R::Falha(QStringLiteral("CNPJ/CPF do sócio principal inválido."), QStringLiteral("edtCGCCPFSocio"));
}

// Shared by the three Smart TEF checks. Campo and Controle must name the same field: the first
// gives the text to test, the second tells whether the control is on and receives the focus. A
// control that is off passes even when blank.
R TChecagensFilial::smartTef(C& Campos, QString C::*Campo, const char* Controle, const char* Mensagem)
{
    if (!Campos.Ligado(Controle) || !(Campos.*Campo).trimmed().isEmpty())
        return {};
    return R::Falha(QString::fromUtf8(Mensagem), QLatin1String(Controle));
}

R TChecagensFilial::FValidaUsuarioSmartTEF(C& Campos)
{
    return smartTef(Campos, &C::edtUsuarioSmartTEF, "edtUsuarioSmartTEF",
                    "Usuário do Smart TEF não pode ficar em branco.");
}

R TChecagensFilial::FValidaSenhaSmartTEF(C& Campos)
{
    return smartTef(Campos, &C::edtSenhaSmartTEF, "edtSenhaSmartTEF", "Senha do Smart TEF não pode ficar em branco.");
}

R TChecagensFilial::FValidaChaveSmartTEF(C& Campos)
{
    return smartTef(Campos, &C::edtChaveSmartTEF, "edtChaveSmartTEF",
                    "Chave OCP do Smart TEF não pode ficar em branco.");
}

R TChecagensFilial::CodCapsExit(C& Campos)
{
    // Blanks alone also count as empty. The check corrects the field and passes in every case.
    if (Campos.CodCaps.trimmed().isEmpty())
        Campos.CodCaps = QStringLiteral("0");
    return {};
}
