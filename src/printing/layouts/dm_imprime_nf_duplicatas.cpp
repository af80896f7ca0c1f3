// The instalment table of the invoice form: from the receivables the
// billing generated, or from the payment term or the order's instalments
// where the installation prints due dates of invoices without receivables.
#include "printing/layouts/dm_imprime_nf.h"

#include "core/datas/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

namespace {

const QString kMascaraDuplicata = QStringLiteral("###,###,##0.00");

QString letraParcela(int Numero)
{
    return QString(QChar(QLatin1Char('A').unicode() + Numero - 1));
}

}  // namespace

void TDmImprimeNF::PLimpaDuplicatas()
{
    duplicatas_.fill(TDuplicataNF{});
}

void TDmImprimeNF::PMontaParcelasSemCR(const QString& DocumentoBase, const QString& CodPrazo, const QString& TotalNF,
                                       const QString& CodPedido, const QString& TipoPedido,
                                       const QString& CodEmpresa)
{
    if (!CodPrazo.trimmed().isEmpty()) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CodP");
        q.ParamByName(QStringLiteral("CodP")).Value = CodPrazo;
        q.Open();
        if (q.Eof())
            return;
        auto prazo = [&q](int i) { return q.FieldByName(QStringLiteral("PRAZO%1").arg(i)).AsInteger(); };
        int n = 1;
        for (int i = 7; i >= 2; --i) {
            if (prazo(i) != 0) {
                n = i;
                break;
            }
        }
        const double total = FValorTexto(TotalNF.trimmed());
        for (int i = 1; i <= n; ++i) {
            TDuplicataNF& d = duplicatas_[static_cast<size_t>(i - 1)];
            d.Numero = DocumentoBase + QLatin1Char('-') + letraParcela(i);
            if (prazo(i) != 0)
                d.Vencimento = formatoBR::data(relogio::hoje().addDays(prazo(i)));
            else if (n == 1)
                d.Vencimento = QStringLiteral("À VISTA");
            d.Valor = formatarMascara(kMascaraDuplicata, total / n);
        }
        return;
    }
    if (TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM PARCPEDC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                              "AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    q.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    q.Open();
    if (q.Eof())
        return;
    for (int i = 1; i <= 24; ++i) {
        const QString ii = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const double valor = q.FieldByName(QStringLiteral("VLRPARC") + ii).AsFloat();
        TField& venc = q.FieldByName(QStringLiteral("VENCPARC") + ii);
        if (valor == 0 || venc.IsNull())
            continue;
        TDuplicataNF& d = duplicatas_[static_cast<size_t>(i - 1)];
        d.Numero = DocumentoBase + QLatin1Char('-') + letraParcela(i);
        d.Vencimento = venc.AsString();
        d.Valor = formatarMascara(kMascaraDuplicata, valor);
    }
}

bool TDmImprimeNF::FUsaDocuRecDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO FROM NFEPEDI "
                              "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMNF")).Value = NumNF;
    q.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    q.Open();
    auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
    const auto paranfe = params->RetornaParanfe(CodEmpresa);
    const auto paranfse = params->RetornaParanfse();
    const QString ambienteNFe = paranfe ? paranfe->GetTipoambiente().trimmed() : QString();
    const QString ambienteNFSe = paranfse ? paranfse->GetTipoambiente().trimmed() : QString();
    if (ambienteNFe != QLatin1String("2") || !ambienteNFSe.isEmpty() || q.Eof())
        return true;

    // A test-environment invoice of an order billed over several numbers:
    // the receivables were generated under the order's first invoice.
    TSQLQuery doPedido(conexao_);
    doPedido.SQL() << QStringLiteral("SELECT NUMNF FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                     ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND SERIE = :SERIE ORDER BY NUMNF");
    doPedido.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    doPedido.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString();
    doPedido.ParamByName(QStringLiteral("CODPEDIDO")).Value = q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
    doPedido.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    doPedido.Open();
    if (doPedido.Eof())
        return true;
    MatrizDocuRec(QStringLiteral("VP"), doPedido.FieldByName(QStringLiteral("NUMNF")).AsString());
    return false;
}

void TDmImprimeNF::MatrizDocuRec(const QString& TipoPedido, const QString& CodPedido)
{
    const QString chave = TipoPedido + CodPedido;
    abrir(QStringLiteral("QDocRec"),
          QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
                         "ORDER BY DT_VENCIMENTO"),
          {{QStringLiteral("CODEMPRESA"), ValoresLogin().FilialLogada}, {QStringLiteral("NUMDOCORIG"), chave}});
    TClientDataSet& docs = conjunto(QStringLiteral("QDocRec"));
    const int quantos = docs.RecordCount();
    if (quantos > 0)
        PLimpaDuplicatas();

    auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
    const auto parafat = params->RetornaParafat();
    const bool descFinanc = parafat && MarcaSim(parafat->GetDescfinancnf());
    const double parte = descFinanc && quantos > 0
                             ? real(QStringLiteral("PedidoC"), QStringLiteral("DESCFINANCEIRO")) / quantos
                             : 0;
    const QString numNF = texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF"));
    const QString cliente = texto(QStringLiteral("NFSaidC"), QStringLiteral("CODCLIENTE"));
    size_t r = 0;
    for (docs.First(); !docs.Eof() && texto(QStringLiteral("QDocRec"), QStringLiteral("NUMDOCORIG")) == chave;
         docs.Next()) {
        const QString codDocto = texto(QStringLiteral("QDocRec"), QStringLiteral("CODDOCTO"));
        if (umReceberPorNota_ && codDocto.left(8) != numNF.left(8))
            continue;
        if (texto(QStringLiteral("QDocRec"), QStringLiteral("CODCLIENTE")) != cliente)
            continue;
        if (r >= duplicatas_.size())
            break;
        TDuplicataNF& d = duplicatas_[r++];
        d.Numero = codDocto;
        const QString vencimento = texto(QStringLiteral("QDocRec"), QStringLiteral("DT_VENCIMENTO"));
        d.Vencimento = vencimento == ValoresLogin().DataMovimento ? QStringLiteral("A VISTA") : vencimento;
        d.Valor = formatarMascara(kMascaraDuplicata, real(QStringLiteral("QDocRec"), QStringLiteral("VALORDOCTO"))
                                                 - real(QStringLiteral("QDocRec"), QStringLiteral("VALORDESC")) + parte);
    }

    TSQLQuery encefat(conexao_);
    encefat.SQL() << QStringLiteral("SELECT VLRDINHEIRO FROM ENCEFAT WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                    ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    encefat.ParamByName(QStringLiteral("CODEMPRESA")).Value = ValoresLogin().FilialLogada;
    encefat.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    encefat.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    encefat.Open();
    const double dinheiro = encefat.Eof() ? 0 : encefat.FieldByName(QStringLiteral("VLRDINHEIRO")).AsFloat();
    if (dinheiro > 0 && r < duplicatas_.size()) {
        duplicatas_[r].Vencimento = QStringLiteral("A VISTA");
        duplicatas_[r].Valor = formatarMascara(kMascaraDuplicata, dinheiro);
    }
}
