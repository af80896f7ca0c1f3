#include "access/filiais/cadastro_filiais_bo.h"

#include "core/texto/formato_br.h"

#include "access/filiais/dados_fiscais_filial_dao.h"
#include "access/filiais/filiais_email_dao.h"
#include "access/filiais/filial_dados_gerais_dao.h"
#include "access/filiais/series_nfse_filial.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/custom_connection.h"
#include "core/esquema/gen_pdv.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/motor_impressao_texto.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/processos/executa_processo.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/gerais/paradivemp.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "platform/pasta_programa.h"
#include "refdata/fiscal/regime_especial_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

const QString kPrefixoGenOrc = QStringLiteral("GenOrc");
const QString kPrefixoGenPdv = QStringLiteral("GENPDV");

// Runs one save or delete in a transaction of the register's connection;
// any failure undoes it and is raised again behind the operation's prefix.
void emTransacaoFilial(TCustomConnection* Conexao, const QString& Prefixo, const std::function<void()>& Trabalho)
{
    try {
        Conexao->ExecutarEmTransacao(Trabalho);
    } catch (const ESeriesNFSeFilial&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

}  // namespace

QString TCadastroFiliaisBO::ProximoCodigo(const QStringList& CodigosEmOrdem)
{
    if (CodigosEmOrdem.isEmpty())
        return QStringLiteral("01");
    const QString ultimo = CodigosEmOrdem.last().trimmed();
    return FStrZero(QString::number(ultimo.toInt() + 1), 2);
}

QString TCadastroFiliaisBO::CodigoNavegado(const QStringList& Codigos, const QString& Atual, int Passo, bool& Volta)
{
    int i = static_cast<int>(Codigos.indexOf(Atual));
    if (i < 0) {
        // The shown branch is gone: the next one in key order takes its place.
        i = 0;
        while (i < Codigos.size() && Codigos[i] < Atual)
            ++i;
        i = Passo > 0 ? i - 1 : i;
    }
    i += Passo;
    Volta = i >= Codigos.size() || i < 0;
    if (Volta)
        i = i < 0 ? static_cast<int>(Codigos.size()) - 1 : 0;
    return Codigos.value(i);
}

QString TCadastroFiliaisBO::CodigoAposExclusao(const QStringList& Codigos, const QString& Atual)
{
    if (Codigos.contains(Atual))
        return Atual;
    for (const QString& c : Codigos)
        if (c > Atual)
            return c;
    return Codigos.value(0);
}

QString TCadastroFiliaisBO::FormataCgcLista(const QString& Cgc) { return formatoBR::cpfCnpj(Cgc); }

void TCadastroFiliaisBO::PImprimeLista(IMotorImpressaoTexto& Motor)
{
    for (const QVariantMap& l : dao_.ListaRelatorio()) {
        auto t = [&l](const char* Coluna) { return l.value(QLatin1String(Coluna)).toString().trimmed(); };
        Motor.ImprimeTexto(QString(), t("CODEMPRESA"), false, 2);
        Motor.ImprimeTexto(QString(), t("NOMEEMPRESA"), false, 8);
        Motor.ImprimeTexto(QString(), FormataCgcLista(t("CGC")), false, 40);
        Motor.ImprimeTexto(QString(), t("INSCEST"), true, 60);
        Motor.ImprimeTexto(QString(), t("ESTADO"), false, 2);
        Motor.ImprimeTexto(QString(), t("CODCIDADE"), false, 8);
        Motor.ImprimeTexto(QString(), t("ENDERECO"), false, 30);
        Motor.ImprimeTexto(QString(), t("BAIRRO"), false, 60);
        Motor.ImprimeTexto(QString(), t("CEP"), true, 81);
        Motor.ImprimeTexto(QString(), QString(), true, 0);
    }
}

void TCadastroFiliaisBO::criaGenerator(const QString& Nome)
{
    TGenPDV(conexao_).CriarGenerator(Nome);
}

void TCadastroFiliaisBO::excluiGenerator(const QString& Nome)
{
    TGenPDV(conexao_).ExcluirGenerator(Nome);
}

void TCadastroFiliaisBO::PCriaGeneratorOrcamento(const QString& CodEmpresa)
{
    criaGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenOrc, CodEmpresa));
}

void TCadastroFiliaisBO::PCriaGeneratorPDV(const QString& CodEmpresa)
{
    criaGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenPdv, CodEmpresa));
}

void TCadastroFiliaisBO::PExcluiGeneratorOrcamento(const QString& CodEmpresa)
{
    excluiGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenOrc, CodEmpresa));
}

void TCadastroFiliaisBO::PExcluiGeneratorPDV(const QString& CodEmpresa)
{
    excluiGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenPdv, CodEmpresa));
}

void TCadastroFiliaisBO::IncluiFilial(const TGravacao& Dados)
{
    emTransacaoFilial(conexao_, QStringLiteral("Problemas ao inserir a filial.\rMotivo: "), [&] {
        IPassosCadastroFilial& passos = Registro<IPassosCadastroFilial>::exigido();
        TSeriesNFSeFilial(conexao_).Grava(Dados.CodEmpresa, Dados.SeriesNFSe, true);
        // The audit row goes before the row, as every save of the C111 setting leaves one.
        PGravaMovLog(QStringLiteral("FILIAIS"), ValoresLogin().FilialLogada, QString(), Dados.ObservacaoLog);
        dao_.Inclui(Dados.CodEmpresa, Dados.Colunas);
        PCriaGeneratorOrcamento(Dados.CodEmpresa);
        PCriaGeneratorPDV(Dados.CodEmpresa);
        passos.AposIncluir(Dados.CodEmpresa, Dados.Dependentes);
    });
}

void TCadastroFiliaisBO::AlteraFilial(const TGravacao& Dados)
{
    emTransacaoFilial(conexao_, QStringLiteral("Problemas ao alterar a filial.\rMotivo: "), [&] {
        IPassosCadastroFilial& passos = Registro<IPassosCadastroFilial>::exigido();
        TSeriesNFSeFilial(conexao_).Grava(Dados.CodEmpresa, Dados.SeriesNFSe, false);
        PGravaMovLog(QStringLiteral("FILIAIS"), ValoresLogin().FilialLogada, QString(), Dados.ObservacaoLog);
        dao_.Altera(Dados.CodEmpresa, Dados.Colunas);
        passos.AposAlterar(Dados.CodEmpresa, Dados.Dependentes);
    });
    try {
        TValoresLogin& login = ValoresLogin();
        TSessao* sessao = TSessao::getInstancia();
        if (Dados.CodEmpresa == login.FilialLogada) {
            if (login.ContasPorFilial) {
                for (const auto& [coluna, valor] : Dados.Colunas)
                    if (coluna == QLatin1String("MASCARACTB"))
                        login.MascaraContabil = valor.toString().left(30);
            }
            sessao->DefineFilial(Dados.CodEmpresa);
        }
        sessao->DefineColecaoFiliais();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao alterar a filial.\rMotivo: ") + MensagemDe(e));
    }
}

TCadastroFiliaisBO::TRecusaExclusao TCadastroFiliaisBO::RecusaExclusao(const QString& CodEmpresa)
{
    const bool movimento = Registro<IPassosCadastroFilial>::exigido().FFilialTemMovimento(CodEmpresa);
    if (CodEmpresa == QLatin1String("00"))
        return TRecusaExclusao::Matriz;
    return movimento ? TRecusaExclusao::Movimento : TRecusaExclusao::Nenhuma;
}

void TCadastroFiliaisBO::ExcluiFilial(const QString& CodEmpresa)
{
    emTransacaoFilial(conexao_, QStringLiteral("Problemas ao excluir filial.\rMotivo: "), [&] {
        IPassosCadastroFilial& passos = Registro<IPassosCadastroFilial>::exigido();
        TRegimeEspecialDao(conexao_).ExcluiPorEmpresa(CodEmpresa);
        passos.AntesExcluir(CodEmpresa);
        PExcluiGeneratorOrcamento(CodEmpresa);
        PExcluiGeneratorPDV(CodEmpresa);
        dao_.Exclui(CodEmpresa);
        // The recipients go with the branch, in the same transaction, so a
        // failed delete never leaves a branch without them.
        TFiliaisEmailDao(conexao_).ExcluiEmails(CodEmpresa);
    });
}

bool TCadastroFiliaisBO::UtilizaPafEcf()
{
    const auto paramecf = TParametrosBO::getInstancia()->RetornaParamecf();
    return TParamecf::GetUtilizapafecf(paramecf.get()) == QLatin1String("S");
}

void TCadastroFiliaisBO::DesligaBaixaEstoquePDV()
{
    TParatlmDao dao(TParametrosBO::getInstancia()->Conexao());
    std::unique_ptr<TParatlm> paratlm = dao.Busca();
    if (!paratlm)
        return;
    paratlm->SetBaixaestgrvpdv(QStringLiteral("N"));
    dao.Grava(*paratlm);
}

bool TCadastroFiliaisBO::UtilizaPreVenda(const QString& CodEmpresa)
{
    // Read afresh: the register itself changes it.
    const auto linha = TParametrosBO::getInstancia()->BuscaParaDivEmp(CodEmpresa, QStringLiteral("UTILIZADAV"));
    return linha->GetCampoInteger() == 1;
}

QList<TRegimeEspecialFilial> TCadastroFiliaisBO::RegimesEspeciais(const QString& CodEmpresa)
{
    QList<TRegimeEspecialFilial> lista;
    const auto regimes = TRegimeEspecialDao(conexao_).ListaPorEmpresa(CodEmpresa);
    if (!regimes)
        return lista;
    for (int i = 0; i < regimes->Count(); ++i) {
        const TRegimeEspecial* r = regimes->GetItem(i);
        TRegimeEspecialFilial f;
        f.Index = r->GetId();
        f.Numero = r->GetCodRegimeEspecial().trimmed();
        f.CodEmpresa = r->GetCodEmpresa().trimmed();
        f.DataIni = r->GetPeriodoInicial().date();
        f.DataFim = r->GetPeriodoFinal().date();
        f.Descricao = r->GetDescricao();
        f.EmbasamentoFiscal = r->GetEmbasamentoFiscal();
        f.CodTipo = r->GetTipo();
        lista << f;
    }
    return lista;
}

QStringList TCadastroFiliaisBO::SeriesNFSe(const QString& CodEmpresa)
{
    return TSeriesNFSeFilial(conexao_).Le(CodEmpresa);
}

QByteArray TCadastroFiliaisBO::LogoGravado(const QString& CodEmpresa)
{
    return TFilialDadosGeraisDao(conexao_).LogoPrincipal(CodEmpresa);
}

QList<QPair<QString, QString>> TCadastroFiliaisBO::Cnaes()
{
    return TFilialDadosGeraisDao(conexao_).Cnaes();
}

QList<QPair<int, QString>> TCadastroFiliaisBO::CaracteristicasTributarias()
{
    QList<QPair<int, QString>> lista;
    for (const auto& c : TDadosFiscaisFilialDao(conexao_).CaracteristicasTributarias())
        lista << qMakePair(c.Codigo, c.Descricao);
    return lista;
}

void TCadastroFiliaisBO::ExcluiEmailsNaoGravados(const QString& CodEmpresa)
{
    if (CodEmpresa.isEmpty() || dao_.Existe(CodEmpresa))
        return;
    try {
        TFiliaisEmailDao(conexao_).ExcluiEmailsFilial(CodEmpresa);
    } catch (const std::exception&) {
        // Undone by the transaction; the caller goes on.
    }
}

QString TCadastroFiliaisBO::MensagemRecusaExclusao(TRecusaExclusao Recusa, bool Ativa)
{
    switch (Recusa) {
    case TRecusaExclusao::Matriz:
        return QStringLiteral("Não é permitido a exclusão da matriz.");
    case TRecusaExclusao::Movimento:
        return Ativa ? QStringLiteral("Não é permitido a exclusão, pois existe(m) movimento(s) para esta Filial.\rCaso "
                                      "deseje desativa-la, desmarque a opção \"Ativa\".")
                     : QStringLiteral("Não é permitido a exclusão, pois existe(m) movimento(s) para esta Filial.");
    case TRecusaExclusao::Nenhuma:
        break;
    }
    return {};
}

QString TCadastroFiliaisBO::PAbreConfiguracaoSPCSerasa()
{
    try {
        const QString pasta = plataforma::pastaPrograma();
        const QString jar = pasta + QStringLiteral("NegativacaoQVD.jar");
        if (!QFileInfo::exists(jar))
            return QStringLiteral("Não foi possível localizar o arquivo NegativacaoQVD.jar.");
        // Each value goes to the program as one argument of its own.
        const TConexao::Configuracao banco = TConexao::ResolverConfiguracao();
        const QStringList argumentos{
            QStringLiteral("-jar"), jar,
            QStringLiteral("-h"), QStringLiteral("jdbc:firebirdsql:") + banco.caminho,
            QStringLiteral("-u"), banco.usuario,
            QStringLiteral("-p"), banco.senha,
            QStringLiteral("-l"), ValoresLogin().UsuarioLogado,
            QStringLiteral("-f"), ValoresLogin().FilialLogada,
            QStringLiteral("-a"), QStringLiteral("S"),
            QStringLiteral("-s"), QStringLiteral("I")};
        const QString programa = instalacao::ProgramaJava();
        if (!FIniciaProcesso(programa, argumentos, pasta))
            throw Exception(QStringLiteral("O programa \"") + programa + QStringLiteral("\" não pôde ser iniciado."));
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("Ocorreu um erro ao tentar abrir a configuração SPC / Serasa: \r") + MensagemDe(e);
    }
}
