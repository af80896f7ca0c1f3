/*
 * Answers the login screen's questions about the installation, branches, settings and user by way
 * of DAOs and the parameters facade. The settings row is cached in paracad_ until NovoLogin or the
 * movement-date check drops it. LeUsuario must run before ConfereCredenciais or the one-user
 * SenhaConfere, because both judge the row it left in usuario_. Failures of the database reach the
 * caller, except in ModeloLeitorDigital.
 */
#include "access/login/login_bo.h"

#include "access/usuarios/acessos_dao.h"

#include "access/usuarios/cadusua.h"
#include "access/usuarios/cadusua_dao.h"
#include "access/login/checagens_inicio.h"
#include "access/sessao/empresa.h"
#include "access/menu/niveis_acesso_menu.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/valores_login.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"

namespace {

// Goes through the shared parameters instance, not through parametros_, which belongs to this
// object.
QString textoParaDiv(const QString& Chave)
{
    return TParametrosBO::getInstancia()->RetornaParaDiv(Chave)->GetCampoString();
}

}  // namespace

TLoginBO::TLoginBO(TSQLConnection* Conexao)
    : conexao_(Conexao),
      parametros_(TParametrosBO::NovaInstancia(Conexao)),
      triggers_(std::make_unique<TSQLQuery>(Conexao))
{
}

TLoginBO::~TLoginBO() = default;

QString TLoginBO::NomeEmpresa() const
{
    return TEmpresa(conexao_).Empresa;
}

QString TLoginBO::DataServidorAgora() const
{
    return TFuncoes::RetornarDataServidor(conexao_);
}

QList<QPair<QString, QString>> TLoginBO::FiliaisAtivas() const
{
    QList<QPair<QString, QString>> filiais;
    if (auto lista = TFiliaisDao(conexao_).Lista(TCondicaoSQL(QStringLiteral("FILIALATIVA = 'S'")),
                                                QStringLiteral("CODEMPRESA"))) {
        for (const TFiliais* f : lista->Itens())
            filiais.append({f->GetCodempresa(), f->GetNomeempresa()});
    }
    return filiais;
}

QString TLoginBO::CnpjFilial(const QString& CodEmpresa) const
{
    // Busca may find no branch; the null result becomes an empty string instead of being
    // dereferenced.
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao_).Busca(CodEmpresa);
    return filial ? filial->GetCgc() : QString();
}

bool TLoginBO::PermiteBaixarBoletos(const QString& NomeUsuario, const QString& Sistema) const
{
    // A row for the option decides alone: level "3" allows, another level refuses even when the
    // module access type would allow. The access type counts only when there is no row.
    const std::optional<QString> nivel = TAcessosDao(conexao_).Nivel(Sistema, NomeUsuario, QStringLiteral("FBOLQVD"));
    if (nivel)
        return nivel->trimmed() == QLatin1String("3");
    return TNiveisAcessoMenu(conexao_, NomeUsuario, QString(), Sistema).FTipoAcessoModulo() != 2;
}

QString TLoginBO::EnderecoRequisitosTecnicos() const
{
    const QString endereco = textoParaDiv(QStringLiteral("LINKINFORMACOESMOVANTA")).trimmed();
    return endereco.isEmpty() ? instalacao::EnderecoRequisitosTecnicos() : endereco;
}

void TLoginBO::CarregaServicoDeUso() const
{
    ValoresLogin().HubUrl = textoParaDiv(QStringLiteral("QVDHUBAPIDATAANALYTICS_URL"));
    ValoresLogin().HubToken = textoParaDiv(QStringLiteral("QVDHUBAPIDATAANALYTICS_TOKEN"));
}

void TLoginBO::MontaConsultaTriggers()
{
    checagensInicio::PMontaSqlTrigger_MvGeral_Desativos(triggers_.get());
}

bool TLoginBO::TriggersMvGeralAtivos()
{
    return checagensInicio::FChecaTriggersMvGeral(triggers_.get());
}

void TLoginBO::NovoLogin()
{
    paracad_.reset();
}

const TParacad* TLoginBO::paracad()
{
    // The outer optional tells "not read yet" from "read, but there is no row" (a null pointer
    // inside). A missing row is therefore remembered too and not asked for again on each call.
    if (!paracad_)
        paracad_ = std::shared_ptr<const TParacad>(parametros_->BuscaParacad());
    return paracad_->get();
}

bool TLoginBO::TemComboFiliais()
{
    return parametros_->ParacadTemColuna(QStringLiteral("ABRIRCOMBOFILIAIS"));
}

bool TLoginBO::AbreComboFiliais()
{
    const TParacad* p = paracad();
    return p && p->GetAbrircombofiliais() == QLatin1String("S");
}

QString TLoginBO::FilialLocal()
{
    // Both halves are needed: the flag at 1 and a branch that is not blank. The code is returned
    // untrimmed, as it is stored.
    const TParacad* p = paracad();
    if (!p || p->GetAcessofiliallocal() != 1 || p->GetFiliallocal().trimmed().isEmpty())
        return {};
    return p->GetFiliallocal();
}

QString TLoginBO::ModeloLeitorDigital()
{
    // The column is asked for before the row is used, and an error counts as "no model", so that a
    // reader setting that cannot be read does not stop a login by password.
    try {
        if (!parametros_->ParacadTemColuna(QStringLiteral("MODELOLEITORDIGITAL")))
            return {};
        const TParacad* p = paracad();
        return p ? p->GetModeloleitordigital().trimmed() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

bool TLoginBO::BloqueiaDataAposServidor()
{
    // Dropping the cached row also refreshes the branch settings for the calls that follow.
    paracad_.reset();
    const TParacad* p = paracad();
    return p && p->GetBloqLoginDataSupServ() == QLatin1String("S");
}

bool TLoginBO::LeUsuario(const QString& Nome)
{
    // The former user is replaced even when the name is not found, so a failed read cannot leave
    // another user's row to be checked.
    usuario_ = TCadusuaDao(conexao_).BuscaUsuario(Nome);
    return usuario_ != nullptr;
}

bool TLoginBO::TemColunaAtivo() const
{
    return TCadusuaDao(conexao_).TemColuna(QStringLiteral("ATIVO"));
}

bool TLoginBO::TemColunaPodeMexerData() const
{
    return TCadusuaDao(conexao_).TemColuna(QStringLiteral("PODEMEXERDATA"));
}

bool TLoginBO::SenhaConfere(const QString& Digitada, bool AceitaAparada) const
{
    return usuario_ && SenhaConfere(*usuario_, Digitada, AceitaAparada);
}

bool TLoginBO::SenhaConfere(const TCadusua& Usuario, const QString& Digitada, bool AceitaAparada)
{
    const QString aparada = Digitada.trimmed();
    if (AceitaAparada && senha::conferirSenha(aparada, Usuario.GetSenha()))
        return true;
    // Runs only if it can add something. With AceitaAparada, "ABC " is tried as "ABC" and then as
    // typed, while "ABC" is tried once. Without it, only the typed text is tried.
    return (!AceitaAparada || aparada != Digitada) && senha::conferirSenha(Digitada, Usuario.GetSenha());
}

TResultadoCredenciais TLoginBO::ConfereCredenciais(const std::optional<QString>& Senha) const
{
    if (!usuario_)
        return TResultadoCredenciais::UsuarioInvalido;
    if (Senha && !SenhaConfere(*Senha))
        return TResultadoCredenciais::SenhaInvalida;
    // Only an exact "N" refuses; an empty flag lets the user in. This comes after the password, so
    // a wrong password on a disabled user is reported as SenhaInvalida.
    if (usuario_->GetAtivo() == QLatin1String("N"))
        return TResultadoCredenciais::UsuarioDesativado;
    return TResultadoCredenciais::Aceitas;
}
