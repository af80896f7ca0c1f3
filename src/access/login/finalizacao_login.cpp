#include "access/login/finalizacao_login.h"

#include "access/login/atualizacao_arquivos_fiscais.h"
#include "access/login/aviso_codigo_beneficio.h"
#include "access/usuarios/cadusua_dao.h"
#include "access/login/janela_principal.h"
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/versao_sistema_model_controller.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/rede/relatorios_fabricante.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/md5.h"
#include "params/financeiro/paractb.h"
#include "params/financeiro/paracxa.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/auditoria/log_bo.h"
#include "refdata/financeiro/periodo_lan_cxa_bo.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "access/login/consultas_login.h"
#include "access/login/id_bancodados_dao.h"

#include <QDir>

namespace {

const QString formatoDataPeriodo = QStringLiteral("dd/MM/yyyy");

QDate dataMovimentoLogin()
{
    return QDate::fromString(ValoresLogin().DataMovimento, formatoDataPeriodo);
}

// The branch's period from the movement date: DataIni the date minus the
// days before, DataFim the date plus the days after.
QDate inicioPeriodoCaixa(int DiasAnteriores)
{
    return dataMovimentoLogin().addDays(-DiasAnteriores);
}

QDate fimPeriodoCaixa(int DiasPosteriores)
{
    return dataMovimentoLogin().addDays(DiasPosteriores);
}

void PIncluiPeriodoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, int DiasAnteriores, int DiasPosteriores)
{
    TPericxaDao(Conexao).IncluiPeriodo(CodEmpresa, inicioPeriodoCaixa(DiasAnteriores), fimPeriodoCaixa(DiasPosteriores));
}

void PAlteraPeriodoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, int DiasAnteriores, int DiasPosteriores)
{
    TPericxaDao(Conexao).AlteraPeriodo(CodEmpresa, inicioPeriodoCaixa(DiasAnteriores), fimPeriodoCaixa(DiasPosteriores));
}

int contaPeriodosCaixa(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    return TPericxaDao(Conexao).ContaPeriodos(CodEmpresa);
}

void PAvisoCodigoBeneficio(TSQLConnection* Conexao)
{
    const QString estado = ValoresLogin().EstadoFilial.trimmed();
    if (estado.isEmpty())
        return;
    const QString estados = TParametrosBO::getInstancia(Conexao)->RetornaParaDiv(QStringLiteral("UF_OBRIGA_CBENEF"))
                                ->GetCampoString();
    if (!estados.contains(estado))
        return;
    const TCondicaoSQL condicao(QStringLiteral("Nometab = :NOMETAB"),
                                {{QStringLiteral("NOMETAB"), QStringLiteral("NT2019001")}});
    if (TLogBO::getInstancia()->ExisteLog(condicao))
        return;
    avisoCodigoBeneficio::exibir();
}

struct LinhaIdBanco {
    QString Data;
    QString IdBanco;
    QString CodCliente;
};

std::optional<LinhaIdBanco> buscaIdBanco(TSQLConnection* Conexao, const QString& CodCliente)
{
    const std::optional<TIdBancodadosDao::TLinha> linha = TIdBancodadosDao(Conexao).DoCliente(CodCliente);
    if (!linha)
        return std::nullopt;
    return LinhaIdBanco{linha->Data.toString(formatoDataPeriodo), linha->IdBanco, linha->CodCliente};
}

bool FSemIdBancoDados(TSQLConnection* Conexao)
{
    return !buscaIdBanco(Conexao, ValoresLogin().CodCliente).has_value();
}

void PGravaIdBancoDados(TSQLConnection* Conexao)
{
    const QString codCliente = ValoresLogin().CodCliente;
    if (codCliente.trimmed().isEmpty())
        return;
    QString cgc;
    if (auto filial = TFiliaisDao(Conexao).Busca(ValoresLogin().FilialLogada))
        cgc = filial->GetCgc();
    const QDateTime agora = relogio::agora();
    const QString id =
        MD5ParaTexto(MD5DeTexto(cgc + codCliente + agora.toString(QStringLiteral("ddMMyyyyHHmm"))));
    TIdBancodadosDao(Conexao).Inclui(agora.date(), id, codCliente);
}

}  // namespace

TFinalizacaoLogin::TFinalizacaoLogin(TSQLConnection* Conexao, IJanelaPrincipal* Janela)
    : conexao_(Conexao), janela_(Janela)
{
}

TFinalizacaoLogin::~TFinalizacaoLogin() = default;

int TFinalizacaoLogin::PFinalizaLogin(const QString& CodCliente)
{
    TSQLConnection* conexao = conexao_;
    IJanelaPrincipal* janela = janela_;
    const TValoresLogin& valores = ValoresLogin();
    const QString usuario = valores.UsuarioLogado;
    const QString codEmpresa = valores.FilialLogada;
    TSessao* sessao = TSessao::getInstancia();

    // Access levels of every menu item.
    TNiveisAcessoMenu niveis(conexao, usuario, codEmpresa, valores.CodigoSistema);
    IItemMenuAcesso* raiz = janela ? janela->MenuRaiz() : nullptr;
    if (raiz) {
        niveis.AoMudarTitulo = AoMudarTitulo;
        niveis.PCarregaOpcoes(raiz, !niveis.FAcessoTotal());
    }

    std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao).Busca(codEmpresa);

    // Accounting mask: from the accounting parameters, or from the branch
    // when each branch keeps its own chart of accounts.
    bool contasPorFilial = false;
    QString mascara = valores.MascaraContabil;
    TParametrosBO* parametros = TParametrosBO::getInstancia(conexao);
    if (parametros->ExisteParactb()) {
        const auto paractb = parametros->BuscaParactb();
        mascara = paractb ? paractb->GetMascaractb() : QString();
        if (paractb && paractb->GetContasporfilial() == QLatin1String("S")) {
            contasPorFilial = true;
            mascara = filial ? filial->GetMascaractb() : QString();
        }
    }
    sessao->DefineContabilidade(contasPorFilial, mascara.left(30));

    // Branch facts.
    sessao->DefineDadosFilial(filial ? filial->GetNomeempresa() : QString(), filial ? filial->GetEstado() : QString());

    // Caption: the client code in front, replacing that of a previous login.
    if (janela) {
        try {
            // The previous prefix is a code of up to 8 digits and its "-";
            // only that much goes, whatever the code's length.
            QString caption = janela->Caption();
            const int traco = caption.indexOf(QLatin1Char('-'));
            if (traco > 0 && traco <= 8) {
                const QString prefixo = caption.left(traco);
                bool ok = false;
                if (TFuncoes::SomenteNumeros(prefixo) == prefixo && prefixo.toLongLong(&ok) >= 1 && ok)
                    caption.remove(0, traco + 1);
            }
            janela->SetCaption(CodCliente + QLatin1Char('-') + caption);
        } catch (...) {
        }
    }
    sessao->DefineCodigoCliente(CodCliente);

    if (filial && (filial->GetCgc().trimmed().isEmpty() || filial->GetEndereco().trimmed().isEmpty() ||
                   filial->GetCodcidade().trimmed().isEmpty()))
        TMessageUtil::MostrarInformacao(QStringLiteral("Atualize o cadastro da filial."));

    PAtualizaPeriodoCaixa();

    // The user's idle minutes, from the row as it is now.
    int minutosOcioso = 0;
    if (TFuncoesBD::ExisteCampo(conexao, QStringLiteral("CADUSUA"), QStringLiteral("TEMPOOCIOSO"))) {
        if (auto cadusua = TCadusuaDao(conexao).BuscaUsuario(usuario))
            minutosOcioso = std::max(0, cadusua->GetTempoocioso());
    }

    if (raiz && raiz->Count() > 0 && TFuncoesBD::ExisteTabela(conexao, QStringLiteral("MEUMENU")))
        niveis.PMontaMeuMenu(raiz);

    return minutosOcioso;
}

void TFinalizacaoLogin::PAtualizaPeriodoCaixa()
{
    TSQLConnection* conexao = conexao_;
    const QString codEmpresa = ValoresLogin().FilialLogada;
    int diasAnteriores = 0;
    int diasPosteriores = 0;
    TParametrosBO* parametros = TParametrosBO::getInstancia(conexao);
    try {
        const auto paracxa = parametros->BuscaParacxa();
        if (!paracxa || paracxa->GetPerlancaut() != QLatin1String("S"))
            return;
        diasAnteriores = paracxa->GetDiasanteriores();
        diasPosteriores = paracxa->GetDiasposteriores();
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção!!! Executar a atualização da base de dados."));
        return;
    }

    bool temPeriodo = false;
    try {
        if (TConsultasLogin::SaldosIniciaisCaixa(conexao, codEmpresa) == 0)
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Atenção!!! O saldo de caixa desta filial não foi encontrado. Efetuar seu cadastramento."));
        const std::optional<QDate> inicio = TPericxaDao(conexao).DataInicial(codEmpresa);
        if (inicio) {
            temPeriodo = true;
            if (dataMovimentoLogin() < *inicio)
                return;
        }
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção!!! Executar a atualização da base de dados."));
        return;
    }

    try {
        PIniciaTransacao(conexao, 1);
        TPeriodoLanCxaBO::getInstancia()->AtualizaPeriodo(codEmpresa, dataMovimentoLogin().toString(formatoDataPeriodo),
                                                          temPeriodo ? QStringLiteral("A") : QStringLiteral("I"),
                                                          diasAnteriores, diasPosteriores);
        if (parametros->ParacadTemColuna(QStringLiteral("TIPODOCTOSF"))) {
            const QStringList filiais = TFiliaisDao(conexao).CodigosAtivos();
            for (const QString& f : filiais) {
                if (contaPeriodosCaixa(conexao, f) == 0)
                    PIncluiPeriodoCaixa(conexao, f, diasAnteriores, diasPosteriores);
                else
                    PAlteraPeriodoCaixa(conexao, f, diasAnteriores, diasPosteriores);
            }
        }
        PConfirmaTransacao(conexao, 1);
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(conexao, 1);
        } catch (...) {
        }
        TMessageUtil::MostrarAlerta(
            QStringLiteral("                           Atenção!!!\r\rNão foi possível atualizar o período de "
                           "lançamento do caixa.\rFinalize e acesse novamente o sistema.\rSe esta mensagem "
                           "persistir, avise o suporte\r") +
            MensagemDe(e));
    }
}

void TFinalizacaoLogin::PosLogin()
{
    TSQLConnection* conexao = conexao_;
    const TValoresLogin& valores = ValoresLogin();

    if (FExisteProcedure(QStringLiteral("PALTERA_CONTEXTO"), conexao))
        PAlteraContexto(valores.UsuarioLogado, valores.FilialLogada,
                        janela_ ? janela_->Caption().trimmed() : QString());

    if (IAtualizacaoArquivosFiscais* arquivos = Registro<IAtualizacaoArquivosFiscais>::atual())
        arquivos->AtualizarXSDPendentes(conexao, valores.FilialLogada);

    PAvisoCodigoBeneficio(conexao);
}

void TFinalizacaoLogin::IniciarRelatorios()
{
    TSQLConnection* conexao = conexao_;
    const TValoresLogin& valores = ValoresLogin();
    const QString codCliente = valores.CodCliente;

    if (!instalacao::InstalacaoInterna() && !codCliente.trimmed().isEmpty() &&
        TFuncoesBD::ExisteTabela(conexao, QStringLiteral("ID_BANCODADOS"))) {
        if (FSemIdBancoDados(conexao))
            PGravaIdBancoDados(conexao);
        if (auto id = buscaIdBanco(conexao, codCliente))
            relatoriosFabricante::iniciarRelatorioIdBanco(conexao, id->Data, id->IdBanco, id->CodCliente);
    }

    const QString usuario = valores.UsuarioLogado.trimmed();
    if (!usuario.isEmpty() && usuario != QLatin1String("ADMIN") && !codCliente.trimmed().isEmpty() &&
        !valores.CodigoSistema.trimmed().isEmpty() && !valores.Versao.trimmed().isEmpty() &&
        TVersaoSistemaModelController::get()->RegistrarVersao(valores.Versao, valores.CodigoSistema))
        relatoriosFabricante::iniciarRelatorioVersao(conexao, codCliente, valores.CodigoSistema, valores.Versao);

    IniciarValidacaoLog(GetLogArquivo());
}

void TFinalizacaoLogin::PExtraiLogosBancos()
{
    try {
        const QString pasta = plataforma::pastaPrograma() + QStringLiteral("Logos");
        if (!QDir().mkpath(pasta))
            throw Exception(QStringLiteral("Não foi possível criar a pasta ") + pasta + QLatin1Char('.'));
        TFuncoes::ExtrairRecurso(QStringLiteral("CREDISISBMP"), QStringLiteral("097.bmp"), pasta, 3);
        TFuncoes::ExtrairRecurso(QStringLiteral("BBBMP"), QStringLiteral("001.bmp"), pasta, 3);
    } catch (const std::exception& e) {
        GetLogArquivo()->Debug("TFinalizacaoLogin",
                               QStringLiteral("Erro ao extrair logos dos bancos. Motivo: ") + MensagemDe(e));
    }
}
