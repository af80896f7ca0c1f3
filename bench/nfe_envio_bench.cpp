// The NF-e send benchmark, not run by CI. Prints the median and the slowest
// of several runs of each:
// - a stored 50-item invoice sent end to end by the send routine: generated,
//   signed by the signer stand-in, put in a synchronous lot and sent to the
//   tests' fake authority, its protocol stored and checked (pauses at zero;
//   limit 1.5 s);
// - the DANFE of that authorised note, its distribution file written from
//   what was stored, read back and drawn as a PDF file (the limit of a
//   41-item DANFE, 300 ms, held by its 50 items).
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target nfe_envio_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/nfe_envio_bench

#include "banco_novo_bench.h"
#include "core/funcoes/excecao.h"
#include "medicao_bench.h"
#include "nfe/danfe/danfe_bo.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "nfe/send/envio_nfe_bo.h"
#include "nfe/send/status_envio_nfe.h"
#include "nfe/troca_teste.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The send form as the routine sees it: texts go nowhere, Esc never comes.
class JanelaEnvioBench : public IStatusEnvioNFe {
public:
    void AtualizaMensagem(const QString&) override {}
    void ExibeMensagem(const QString&, bool) override {}
    bool EscPressionado() const override { return false; }
    void SetNumNF(const QString&) override {}
    void SetSerie(const QString&) override {}
    void SetStatus(const QString& Valor) override { status_ = Valor; }
    void SetOrigem(const QString&) override {}
    QString GetNumNF() const override { return {}; }
    QString GetSerie() const override { return {}; }
    QString GetStatus() const override { return status_; }

private:
    QString status_;
};

// A branch in Sao Paulo, a final consumer, Itens products and invoice
// 00000123 series 1 with one item row per product.
void gravarNotaEnvioBench(BancoNovoBench& Banco, int Itens)
{
    Banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                   "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
    Banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)");
    Banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', RAZAOSOCIAL = 'LOJA TESTE LTDA', ESTADO = 'SP', "
                   "CODCIDADE = '00010', ENDERECO = 'RUA UM', NUMERO = '10', BAIRRO = 'CENTRO', CEP = '01001000', "
                   "INSCEST = '111111111119', REGIMETRIBUTARIO = 'N', USARIPI = 'S' WHERE CODEMPRESA = '01'");
    Banco.executar("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, TIPOAMBIENTE, VERSAOAPL, DANFEPAISAGEM, LOG) "
                   "VALUES ('01', '4.00', '2', 'MOVANTA1.0', 'N', 'N')");
    Banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'ENVIARSEMGTIN', 'I', 1)");
    Banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, TIPOCLIENTE, ESTADO, "
                   "CONTRIBUINTEICMS, INSCEST, ENDERECO, NUMERO, BAIRRO, CODCIDADE, CEP) VALUES ('00000001', "
                   "'CLIENTE A', '12345678909', 'F', '0', 'SP', 0, '', 'RUA DOIS', '20', 'CENTRO', '00010', "
                   "'01002000')");
    Banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA DOIS', '20')");
    Banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                   "VALUES ('001', '5102', 'VENDA', '1', 'N', 'N')");
    Banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '61091000')");
    Banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, HORAEMISSAO, "
                                  "CODOPER, NOP, NOP2, TIPOPEDIDO, CODPEDIDO, BASEICM, TOTALICM, TOTALNF, TIPOFRETE) "
                                  "VALUES ('01', '00000123', '1', '00000001', CAST('TODAY' AS TIMESTAMP), '10:20:30', '001', '5102', "
                                  "'', '51', '00000009', %1, %2, %1, '9')")
                       .arg(Itens * 100)
                       .arg(Itens * 18));
    for (int i = 1; i <= Itens; ++i) {
        const QString produto = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, TIPOPROD, "
                                      "CODCLASFIS, ENVIARGTIN, SUBSTRIB) VALUES ('%1', 'CAMISETA %1', 'REF%1', 'UN', "
                                      "'P', '0001', 0, 'N')")
                           .arg(produto));
        Banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CFOP, CODTRIBUT, ALIQICM, VLRBASEICMS, "
                                      "VLRICMS, CSTPIS, ALIQPIS, BASEPIS, VLRPIS, CSTCOFINS, ALIQCOFINS, BASECOFINS, "
                                      "VLRCOFINS) VALUES ('01', '00000123', '1', '%1', '0000', %2, 2, 50, 'UN', "
                                      "'5102', '000', 18, 100, 18, '01', 1.65, 100, 1.65, '01', 7.6, 100, 7.6)")
                           .arg(produto)
                           .arg(i));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication aplicacao(argc, argv);
    BancoNovoBench banco(QStringLiteral("nfe_envio_bench.fdb"));
    SessaoDeTeste sessao(QStringLiteral("01"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    gravarNotaEnvioBench(banco, 50);
    nfeteste::AmbienteTroca troca(&banco.cn);
    if (!troca.valido()) {
        std::printf("O ambiente da autoridade falsa não pôde ser montado.\n");
        return 1;
    }
    banco.executar("UPDATE PARANFE SET USAENVIOSINCRONO = 1");
    {
        TSQLQuery xsd(&banco.cn);
        xsd.SQL() << QStringLiteral("UPDATE PARANFE SET DIRETORIOXSD = :P");
        xsd.ParamByName(QStringLiteral("P")).SetAsString(nfeteste::pastaEsquemas());
        xsd.ExecSQL();
    }
    banco.executar("INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) "
                   "VALUES (1, 'NFE', 1, 'nfe_v4.00.xsd', '4.00')");
    troca.autoridade().definirEnvio(QStringLiteral("104"));
    const Registro<TEsperaNFe>::Substituicao semEspera{[](int) {}};
    const Registro<TVerificaInternetNFe>::Substituicao comInternet{[](bool) { return true; }};
    JanelaEnvioBench janela;
    TOpcoesEnvioNFe opcoes;
    opcoes.NumNF = QStringLiteral("00000123");
    opcoes.Serie = QStringLiteral("1");

    QString resultado;
    const Tempos envio = medir(
        7,
        [&] {
            // Each run sends the invoice anew: nothing of the last run is left.
            banco.executar("DELETE FROM COMPLNFE");
            QDir pasta(troca.pastaXml());
            for (const QString& f : pasta.entryList(QDir::Files))
                pasta.remove(f);
            TParametrosBO::destruirInstancia();
        },
        [&] { resultado = TEnvioNFeBO::ProcessarEnvio(&banco.cn, QStringLiteral("01"), janela, opcoes).Texto(); });
    std::printf("Nota de 50 itens enviada de ponta a ponta (síncrona, pausas em zero): mediana %.0f ms, pior %.0f ms, "
                "%.0f comandos (limite 1500 ms)%s\n",
                envio.mediana, envio.pior, envio.comandos,
                resultado.isEmpty() ? "" : (" - " + resultado.toStdString()).c_str());

    // The DANFE of the authorised note, from its stored distribution file.
    QTemporaryDir saida;
    QString xml;
    TClassGerarXmlNfe::FGerarArquivoDanfe(&banco.cn, QStringLiteral("01"), QStringLiteral("00000123"),
                                          QStringLiteral("1"), xml);
    QString distribuicao = QFile::exists(xml) ? xml : QString();
    const QString pdf = saida.filePath(QStringLiteral("00000123.pdf"));
    QString erroDanfe;
    const Tempos danfe = medir(
        21, [] {},
        [&] {
            try {
                TDanfeBO::PGerarPdf(&banco.cn, distribuicao, QStringLiteral("01"), QStringLiteral("00000123"),
                                    QStringLiteral("1"), false, pdf);
            } catch (const std::exception& e) {
                erroDanfe = MensagemDe(e);
            }
        });
    std::printf("DANFE da nota autorizada em PDF (%lld bytes): mediana %.1f ms, pior %.1f ms (limite 300 ms)%s\n",
                static_cast<long long>(QFile(pdf).size()), danfe.mediana, danfe.pior,
                erroDanfe.isEmpty() ? "" : (" - " + erroDanfe.toStdString()).c_str());
    return resultado.isEmpty() && envio.mediana < 1500 && danfe.mediana < 300 ? 0 : 1;
}
