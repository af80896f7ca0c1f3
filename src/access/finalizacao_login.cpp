#include "access/finalizacao_login.h"

#include "access/atualizacao_arquivos_fiscais.h"
#include "access/aviso_codigo_beneficio.h"
#include "access/cadusua_dao.h"
#include "access/janela_principal.h"
#include "access/niveis_acesso_menu.h"
#include "access/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/datas/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/instalacao/versao_sistema_model_controller.h"
#include "core/interface/message_util.h"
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
#include "refdata/filiais_dao.h"
#include "refdata/log_bo.h"
#include "refdata/periodo_lan_cxa_bo.h"

#include <QDir>

namespace {

const QString formatoDataPeriodo = QStringLiteral("dd/MM/yyyy");

QDate dataMovimentoLogin()
{
    return QDate::fromString(ValoresLogin().DataMovimento, formatoDataPeriodo);
}

// The branch's period from the movement date: DataIni the date minus the
// days before, DataFim the date plus the days after.
void gravaPeriodoCaixa(TSQLConnection* Conexao, const QStringList& Sql, const QString& CodEmpresa, int DiasAnteriores,
                  int DiasPosteriores)
{
    const QDate data = dataMovimentoLogin();
    TSQLQuery q(Conexao);
    q.SQL() = Sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(QDateTime(data.addDays(-DiasAnteriores), QTime(0, 0)));
    q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(QDateTime(data.addDays(DiasPosteriores), QTime(0, 0)));
    q.ExecSQL();
}

void PIncluiPeriodoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, int DiasAnteriores, int DiasPosteriores)
{
    gravaPeriodoCaixa(Conexao,
                 {QStringLiteral("Insert into PeriCxa"), QStringLiteral("(CodEmpresa, DataIni, DataFim)"),
                  QStringLiteral("Values (:CODEMPRESA, :DATAINI, :DATAFIM)")},
                 CodEmpresa, DiasAnteriores, DiasPosteriores);
}

void PAlteraPeriodoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, int DiasAnteriores, int DiasPosteriores)
{
    gravaPeriodoCaixa(Conexao,
                 {QStringLiteral("Update PeriCxa"), QStringLiteral("Set DataIni = :DATAINI, DataFim = :DATAFIM"),
                  QStringLiteral("Where CodEmpresa = :CODEMPRESA")},
                 CodEmpresa, DiasAnteriores, DiasPosteriores);
}

int contaPeriodosCaixa(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Count(*) As Total From PeriCxa Where CodEmpresa = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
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
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM ID_BANCODADOS WHERE ID_BANCODADOS.CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return LinhaIdBanco{q.FieldByName(QStringLiteral("DATA")).AsDateTime().toString(formatoDataPeriodo),
                   q.FieldByName(QStringLiteral("IDBANCO")).AsString(),
                   q.FieldByName(QStringLiteral("CODCLIENTE")).AsString()};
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
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("INSERT INTO ID_BANCODADOS (DATA, IDBANCO, CODCLIENTE)")
            << QStringLiteral("VALUES (:DATA, :IDBANCO, :CODCLIENTE)");
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("IDBANCO")).SetAsString(id);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(codCliente);
    q.ExecSQL();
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
        {
            TSQLQuery q(conexao);
            q.SQL() << QStringLiteral("Select Count(*) As Total From SaldoSt")
                    << QStringLiteral("Where CodEmpresa = :CODEMPRESA and SaldoInicial = 'S'");
            q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(codEmpresa);
            q.Open();
            if (q.FieldByName(QStringLiteral("TOTAL")).AsInteger() == 0)
                TMessageUtil::MostrarAlerta(QStringLiteral(
                    "Atenção!!! O saldo de caixa desta filial não foi encontrado. Efetuar seu cadastramento."));
        }
        TSQLQuery q(conexao);
        q.SQL() << QStringLiteral("Select DataIni From PeriCxa Where CodEmpresa = :CODEMPRESA");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(codEmpresa);
        q.Open();
        if (!q.IsEmpty()) {
            temPeriodo = true;
            if (dataMovimentoLogin() < q.FieldByName(QStringLiteral("DATAINI")).AsDateTime().date())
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
            QStringList filiais;
            {
                TSQLQuery q(conexao);
                q.SQL() << QStringLiteral("Select CodEmpresa From Filiais where FilialAtiva = 'S' order by CodEmpresa");
                q.Open();
                for (q.First(); !q.Eof(); q.Next())
                    filiais << q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
            }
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
