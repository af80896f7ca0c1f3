#include "params/parametros_filial.h"
#include "core/db/cache_execucao.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paradivemp.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"

#include <QVariant>

namespace {

struct TPadraoParaDivEmp {
    const char* Chave;
    const char* Tipo;
    QString Valor;
    QString Legenda;
    int PainelRegras;
};

QList<TPadraoParaDivEmp> padroesParaDivEmp(const QString& Estado)
{
    // The ICMS ST withheld groups stay off in Pernambuco (the state as typed);
    // the electronic-payment invoice is on in Rio Grande do Sul.
    const QString stRetido = Estado == QLatin1String("PE") ? QStringLiteral("0") : QStringLiteral("1");
    const QString pagtoEletronico = Estado.trimmed() == QLatin1String("RS") ? QStringLiteral("1") : QStringLiteral("0");
    const QString nt16 = QStringLiteral("03/09/2018");
    const QString nt2020 = QStringLiteral("05/04/2021");
    const QString nt2020v120 = QStringLiteral("01/09/2021");
    return {
        {"ENVIARSEMGTIN", "I", QStringLiteral("1"),
         QStringLiteral("NF-e/NFC-e - GERAR A TAG EAN DA NF-e/NFC-e (Movanta NFCe) COM O TERMO SEM GTIN"), 1},
        {"UTILIZAAMBIENTES", "I", QStringLiteral("0"), {}, 0},
        {"FATURADAVIMPORTARNF", "I", QStringLiteral("1"), {}, 0},
        {"UTILIZADAV", "I", QStringLiteral("0"), {}, 0},
        {"DATA_NT_1.6", "D", nt16, {}, 0},
        {"DATA_NT_1.6_DUP", "D", nt16, {}, 0},
        {"DATA_NT_1.6_FAT", "D", nt16, {}, 0},
        {"ENVIARSEMGTINCOMPLEMENTO", "I", QStringLiteral("0"),
         QStringLiteral("NF-e DE COMPLEMENTO - GERAR A TAG EAN DA NF-e COM O TERMO SEM GTIN"), 1},
        {"ENVIAR_ICMSEFETIVO", "I", QStringLiteral("0"), {}, 0},
        {"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE", "I", stRetido,
         QStringLiteral("NF-e - GERAR O GRUPO DE TAGS DO ICMS ST RETIDO ANTERIORMENTE"), 1},
        {"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFCE", "I", stRetido,
         QStringLiteral("NFC-e - GERAR O GRUPO DE TAGS DO ICMS ST RETIDO ANTERIORMENTE"), 1},
        {"GERADECRETO47547", "I", QStringLiteral("0"), {}, 0},
        {"GERACAIXALIQUIDACAORECEBER", "I", QStringLiteral("0"), {}, 0},
        {"RECEBERAVISTACOMODINHEIRO_NFE", "I", QStringLiteral("1"), {}, 0},
        {"TEXTODENAOCOBRANCAFCP", "S", QString(), {}, 0},
        {"INFORMAIPIOUTRASDESPEDASDECRETO7212_2010", "I", QStringLiteral("1"), {}, 0},
        {"VALIDAITENSIMPORTADOSECF", "I", QStringLiteral("0"), {}, 0},
        {"USAEXTIPI", "I", QStringLiteral("0"), {}, 0},
        {"VALIDABLOQUEIAULTIMADATAHORASEFAZ", "I", QStringLiteral("2"), {}, 0},
        {"DATA_NT_2020.006_1.0", "D", nt2020, {}, 0},
        {"DATA_NT_2020.006_1.10", "D", nt2020, {}, 0},
        {"DATA_NT_2024.0107", "D", QStringLiteral("01/07/2024"), {}, 0},
        {"DATA_NT_2020.006_1.0_NFCE", "D", nt2020, {}, 0},
        {"DATA_NT_2020.006_1.10_NFCE", "D", nt2020, {}, 0},
        {"DATA_NT_2020.006_1.20", "D", nt2020v120, {}, 0},
        {"DATA_NT_2020.006_1.20_NFCE", "D", nt2020v120, {}, 0},
        {"VUZ_CLIENTID", "S", QString(), {}, 0},
        {"VUZ_ACCESSKEY", "S", QString(), {}, 0},
        {"VUZ_LOJACADASTRADA", "S", QString(), {}, 0},
        {"GERAIPIVARIOSPEDIDOS", "I", QStringLiteral("0"), {}, 0},
        {"TOKEN_ZEVIRARID", "B", QString(), {}, 0},
        {"REPROCESSAPEDIDOSAOFECHARSISTEMA", "I", QStringLiteral("0"), {}, 0},
        {"ATUALIZOUNOTASDETRANSPORTE", "I", QStringLiteral("0"), {}, 0},
        {"EMITE_NF_PAGTO_ELETRONICO", "I", pagtoEletronico,
         QStringLiteral("NF-e/NFC-e - EMITIR NOTA FISCAL PARA MEIO DE PAGAMENTO ELETRÔNICO"), 0},
        {"GERA_OBSCONT_PIX", "I", QStringLiteral("0"), {}, 0},
        {"TAG_CARD_PIX_NT_2023.004_NFCE", "I", QStringLiteral("0"),
         QStringLiteral("NFC-e - GERAR O GRUPO DE TAGS CARD PARA O PIX"), 1},
        {"TAG_CARD_PIX_NT_2023.004_NFE", "I", QStringLiteral("0"),
         QStringLiteral("NF-e - GERAR O GRUPO DE TAGS CARD PARA O PIX"), 1},
        {"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL", "I", QStringLiteral("0"),
         QStringLiteral("NF-e- PRIORIZAR PERFIL DE IMPOSTO PARA OPTANTES PELO SIMPLES NACIONAL"), 1},
    };
}


void gravaOptanteSimplesNFSeFilial(TCustomConnection* Conexao, const QString& CodEmpresa, int Valor)
{
    if (!TParanfseDao::ExisteFilial(Conexao, CodEmpresa))
        return;
    TParanfseDao::GravaOptanteSimples(Conexao, CodEmpresa, Valor);
}

}  // namespace

namespace parametrosFilial {

void PGravaParametrosPadraoFilial(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Estado)
{
    try {
        TParaDivEmpDao dao(Conexao);
        TParametrosBO* fachada = TParametrosBO::getInstancia();
        for (const TPadraoParaDivEmp& p : padroesParaDivEmp(Estado)) {
            const QString chave = QLatin1String(p.Chave);
            if (dao.Busca(CodEmpresa, chave))
                continue;
            fachada->GravaParaDivEmp(CodEmpresa, chave, QLatin1String(p.Tipo), p.Valor, p.Legenda, p.PainelRegras,
                                     Conexao);
        }
    } catch (const std::exception& e) {
        TParametrosBO::destruirInstancia();
        throw Exception(QStringLiteral("Erro ao gravar dados na ParaDivEmp: ") + MensagemDe(e));
    }
    // The next reader loads the new rows.
    TParametrosBO::destruirInstancia();
}

void PAtualizaRegiaoMatriz(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Estado)
{
    if (CodEmpresa != QLatin1String("00"))
        return;
    TParafatDao::GravaRegiaoMatriz(Conexao, Estado);
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}

void GravaUtilizaPreVenda(TCustomConnection* Conexao, const QString& CodEmpresa, bool Utiliza)
{
    try {
        TParametrosBO::getInstancia()->GravaParaDivEmp(CodEmpresa, QStringLiteral("UTILIZADAV"), QStringLiteral("I"),
                                                       Utiliza ? 1 : 0, QString(), 0, Conexao);
    } catch (const std::exception&) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao gravar UtilizaDav na ParaDivEmp"));
    }
    TParametrosBO::destruirInstancia();
}

QStringList FComandosPreVendaPadrao()
{
    return TParamdavDao::ComandosReinicioFilial();
}

void ReiniciaPreVenda(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    const QStringList comandos = FComandosPreVendaPadrao();
    int i = 0;
    try {
        Conexao->ExecutarEmTransacao([&] {
            for (i = 0; i < comandos.size(); ++i) {
                TParamdavDao::ExecutaComandoFilial(Conexao, comandos.at(i), CodEmpresa);
            }
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível setar configurações base da Pré-venda.\rIteração: ") +
                        QString::number(i) + QStringLiteral("\rMotivo: ") + MensagemDe(e));
    }
}

void PCriaParametrosECF(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    try {
        TParamecfDao(Conexao).Insere(CodEmpresa);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Problema ao criar PARAMECF\rMotivo: ") + MensagemDe(e));
    }
}

void PExcluiParametrosECF(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    try {
        TParamecfDao(Conexao).Exclui(CodEmpresa);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Problema ao excluir PARAMECF\rMotivo: ") + MensagemDe(e));
    }
}

void PGravaOptanteSimplesNFSe(TCustomConnection* Conexao, const QString& CodEmpresa, int Valor)
{
    try {
        gravaOptanteSimplesNFSeFilial(Conexao, CodEmpresa, Valor);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Erro ao gravar a informação de optante simples na tabela ParaNfse.\rMotivo: ") +
            MensagemDe(e));
    }
}

}  // namespace parametrosFilial
