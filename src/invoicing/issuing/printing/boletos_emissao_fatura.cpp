// The three routes of the issuing form's slips: graphic slips through the
// slip kit, text slips on the bank's pre-printed forms, and slips
// registered online with the bank; and the e-mail of the slip file.
#include "invoicing/issuing/printing/boletos_fatura.h"

#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/printing/carteir_dao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/printing/nosso_numero_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/boleto/acbr_boleto_controller.h"
#include "model/pagamentos/boleto/cadbolc_dao.h"
#include "model/pagamentos/boleto/imprime_boleta.h"
#include "model/pagamentos/boleto/parametros_boleto.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/financeiro/paramrem.h"
#include "params/financeiro/paramrem_cobrancaterceiros.h"
#include "params/financeiro/pararec.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/cidades_dao.h"
#include "rotinas/impressao/configura_impressao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_financeiras.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kMascaraValorBoleto = QStringLiteral("###,###,##0.00");
const char* const kRemetenteBoleto = "TFFatura";

// Both log helpers write under the same sender name, so a slip run can be followed in the log as
// one sequence.
void logBoleto(const QString& Texto) { GetLogArquivo()->Debug(kRemetenteBoleto, Texto); }
void erroBoleto(const QString& Texto) { GetLogArquivo()->Erro(kRemetenteBoleto, Texto); }

// An invalid date gives blank text, so the field stays empty on the form.
QString dataBoletoTexto(const QDateTime& Data)
{
    return Data.isValid() ? Data.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The slip parameters of the issuing form's branch. Its message kind is
// the branch's (or the installation's) alone.
struct AjustesBoleto : TParametrosBoleto {
    explicit AjustesBoleto(TSQLConnection* Conexao) : TParametrosBoleto(Conexao, TMotorFatura::Filial()) {}
    // Answers the message kind that PPreparaDadosBoleto switches on. With settings by branch but
    // no branch row it gives -1, which matches no case and prints no message; without installation
    // settings it gives 0, the fixed message.
    int mensagem() const
    {
        if (porFilial)
            return parafatemp ? parafatemp->GetTipoMensagemBoleto() : -1;
        return parafat ? parafat->GetTipomensagemboleta() : 0;
    }
};

// One row of a query by column name ("" for an empty result).
QString campoBoleto(TSQLQuery& Q, const char* Coluna)
{
    // Guards the read of a field on an empty result, so a missing customer, city or layout yields
    // blanks instead of a failed read.
    return Q.IsEmpty() ? QString() : Q.FieldByName(QLatin1String(Coluna)).AsString();
}

struct CidadeBoleto {
    QString cidade, estado;
};

// The billing city comes first and the main city is used when its code is blank. Cliente must
// already be open on the customer's row.
CidadeBoleto cidadeClienteBoleto(TSQLConnection* Conexao, TSQLQuery& Cliente)
{
    const QString cob = campoBoleto(Cliente, "CODCIDADECOB").trimmed();
    const QString codigo = cob.isEmpty() ? campoBoleto(Cliente, "CODCIDADE") : cob;
    TSQLQuery q(Conexao);
    TCidadesDao(Conexao).AbreCidadeEstado(q, codigo);
    return {campoBoleto(q, "CIDADE"), campoBoleto(q, "ESTADO")};
}

// Runs on the connection the query was built with, so the caller passes no second one that could
// differ.
void abreClienteBoleto(TSQLQuery& Q, const QString& CodCliente)
{
    TClienteDao(Q.SQLConnection()).AbreClientePorCodigo(Q, CodCliente);
}

void abreCadBolCBoleto(TSQLQuery& Q, TSQLConnection* Conexao, const QString& CodBanco)
{
    TCadbolcDao(Conexao).AbreLeiaute(Q, CodBanco);
}

// An empty result gives 0, which the pre-printed route reads as "no place on the form", so a bank
// without a layout prints no fields.
int inteiroBoleto(TSQLQuery& Q, const QString& Coluna)
{
    return Q.IsEmpty() ? 0 : Q.FieldByName(Coluna).AsInteger();
}

// The problems of an online registration in the shared problem list.
void mostraErrosRegistro(const QList<TErroBoletoACBr>& Erros)
{
    // The list is shared with other routines, so it is emptied first; otherwise their entries
    // would show among these. Problems are numbered from 1.
    listaInconsistencias::Limpar();
    for (int i = 0; i < Erros.size(); ++i)
        listaInconsistencias::Adicionar(QString::number(i + 1), QStringLiteral("Erro ao registrar boleto(s) on-line"),
                                        Erros.at(i).Campo, Erros.at(i).Mensagem, 2,
                                        QStringLiteral("Problema ao registrar boleto(s)"));
    if (listaInconsistencias::QuantidadeErros() > 0)
        listaInconsistencias::Exibir();
}

}  // namespace

// ---------------------------------------------------------------- shared

QString TBoletosFatura::substituiMarcas(QString Texto, double Valor) const
{
    // Fills the interest and fine marks of an instruction for a slip of amount Valor. The rate
    // marks depend on the parameters alone, the amount marks on Valor too. Without receivables
    // parameters the rate counts as 0.
    const std::shared_ptr<const TPararec> pararec = TParametrosBO::get(m_.Conexao())->RetornaPararec();
    const double taxa = pararec ? pararec->GetTaxajuros() : 0;
    RegJuros juros;
    PCalculaJurosMulta(pararec ? pararec->GetTipojuros().trimmed() : QString(), juros, Valor, taxa, 1, 0,
                       pararec ? pararec->GetJurosvmdolar() : 0);
    Texto.replace(QLatin1String("$TJM"), formatarMascara(kMascaraValorBoleto, taxa));
    // The daily rate is the monthly one divided by 30, whatever the month: 3 gives 0.1.
    Texto.replace(QLatin1String("$TJD"), formatarMascara(kMascaraValorBoleto, taxa / 30));
    Texto.replace(QLatin1String("$VJD"), formatarMascara(kMascaraValorBoleto, juros.Juros));
    Texto.replace(QLatin1String("$VMU"), formatarMascara(kMascaraValorBoleto, juros.Multa));
    return Texto;
}

int TBoletosFatura::leiauteBoleto() const { return AjustesBoleto(m_.Conexao()).tipoBoleto(); }

// The invoices behind a receivable, "NF: " number/series each.
QString TBoletosFatura::textoNotas(const TDocRec& Doc) const
{
    // Two invoices give "NF: 00000123/1, 00000124/1". Without any, the text is blank and not a
    // lone "NF: ", so the caller adds no instruction.
    QStringList notas;
    for (const auto& [numero, serie] :
         TNfsaidcDao(m_.Conexao()).NotasDaOrigem(Doc.CodEmpresa, Doc.CodCliente, Doc.NumDocOrig.trimmed()))
        notas << numero.trimmed() + QLatin1Char('/') + serie.trimmed();
    return notas.isEmpty() ? QString() : QStringLiteral("NF: ") + notas.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- graphic slips

void TBoletosFatura::PEmiteBoletaLazer(const QString& Prefixo, const QString& NumOrdem, const QString& CodBanco,
                                       const QString& Agencia, const QString& Conta, const QString& Carteira,
                                       const QString& Variacao, const QString& Convenio, const QString& Modelo)
{
    const AjustesBoleto ajustes(m_.Conexao());
    // Declared outside the try so that the handler can delete a file already reserved when a later
    // step fails.
    QString arquivo;
    try {
        logBoleto(QStringLiteral("Entrou na PEmiteBoletaLazer"));
        // The log line names the collection parameters in words: parameter
        // tables are named only by the parameters facade.
        logBoleto(QStringLiteral("Busca parâmetros de cobrança"));
        // Cleared first so that the parameters of a former account can't serve this one. One bank
        // account may hold several agreements; the first whose number matches after trimming is
        // taken, and without a match paramRem_ stays null and its fields read as blank.
        paramRem_.reset();
        for (auto& conta : TParametrosBO::get(m_.Conexao())->ListaParamrem(TMotorFatura::Filial(), CodBanco, Agencia,
                                                                           Conta))
            if (conta->GetNoconvenio().trimmed() == Convenio.trimmed()) {
                // Moved out of the list, which is a temporary of this loop; paramRem_ owns it from
                // here on, and PPreparaDadosBoleto reads it.
                paramRem_ = std::move(conta);
                break;
            }
        // For bank 0104 a matching account without a wallet type stops the run here, before the
        // user is asked for a destination and before any receivable is read.
        if (paramRem_ && paramRem_->GetCodbanco().trimmed() == QLatin1String("0104")
            && paramRem_->GetTipocarteira().trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "O tipo de carteira a ser utilizada na boleta ainda não foi configurado, verifique as configurações "
                "nos parâmetros de cobrança eletrônica: Ostrivel > Menu > Cobrança Eletrônica > Parâmetros de "
                "Cobrança"));
            return;
        }
        logBoleto(QStringLiteral("Chama tela para impressão"));
        ultimoDestino_ = Registro<IServicosBoleto>::exigido().EscolheDestino();
        // "C" is a cancel. Both early returns come before the issuing flag is raised, so they have
        // nothing to undo.
        if (ultimoDestino_ == QLatin1String("C"))
            return;
        // A wallet missing from the register counts as registered.
        const QVariant comRegis = TCarteirDao(m_.Conexao()).ComRegistro(Carteira.trimmed());
        comRegistro_ = comRegis.isNull() || comRegis.toString().trimmed() == QLatin1String("S");
        const TVendaNF* venda = m_.Documento();
        // Null when there is no document or no header yet; the receivables are then sought with a
        // blank customer, and EnviaEmail sends nothing.
        const TPedidoc* pedido = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
        logBoleto(QStringLiteral("Busca DocuRec ") + Prefixo + NumOrdem);
        PAbreDocuRec(TMotorFatura::Filial(), pedido ? pedido->GetCodcliente() : QString(), Prefixo + NumOrdem);
        const int leiaute = ajustes.tipoBoleto();
        // Layout 2 gathers copies of the slips in carne_, while layouts 0 and 1 use the batch
        // inside boleta_. Both lists left from an earlier run are emptied before the slips are
        // prepared.
        carneAtivo_ = leiaute == 2;
        carne_.clear();
        emitidos_.clear();
        // Raised just before the slips are made and lowered at the end of the method, which the
        // normal path and the handled exceptions both reach.
        m_.Execucao().DefinirEmitindoBoleto(true);
        PPreparaDadosBoleto(Prefixo, NumOrdem, CodBanco, Agencia, Conta, Carteira, Variacao, Convenio, Modelo);

        const QString pasta = pastaPDF_.isEmpty() ? plataforma::pastaPrograma() : pastaPDF_;
        // The name is reserved before printing because both PDF calls below write to it: one takes
        // folder and file name apart, the other the whole path.
        arquivo = TgbTitulo::ReservaArquivoPDF(pasta);
        const bool visualizar = ultimoDestino_ == QLatin1String("V");
        bool gerado = false;
        if (leiaute == 0 || leiaute == 1) {
            // The batch holds what PPreparaDadosBoleto accepted: paid receivables and those whose
            // number could not be recorded are not in it, so it may be empty.
            emitidos_ = boleta_->Lote();
            if (!emitidos_.empty()) {
                Registro<IServicosBoleto>::exigido().ImprimirBoletos(emitidos_, ajustes.impressora(), visualizar);
                gerado = boleta_->GeraPDF(1, pasta, QFileInfo(arquivo).fileName());
            }
        } else if (leiaute == 2) {
            // Copied because carne_ is emptied at the end of the run, while emitidos_ keeps the
            // slips issued.
            emitidos_ = carne_;
            if (!emitidos_.empty()) {
                Registro<IServicosBoleto>::exigido().ImprimirBoletos(carne_, ajustes.impressora(), visualizar);
                gerado = TgbTitulo::GeraPDFTitulos(carne_, arquivo);
            }
        }
        // An empty run leaves no file to send.
        if (gerado && QFile::exists(arquivo))
            EnviaEmail(pedido, arquivo);
        // The PDF exists just for the e-mail. EnviaEmail handles its own failures, so a mail that
        // didn't go out still gets here and the file is removed.
        QFile::remove(arquivo);
    } catch (const std::exception& e) {
        // A failure ends in the log and is not passed on, so the caller can't tell from an
        // exception that slips are missing.
        erroBoleto(QStringLiteral("Exception PEmiteBoletaLazer boleto. ") + MensagemDe(e));
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
    }
    carne_.clear();
    carneAtivo_ = false;
    m_.Execucao().DefinirEmitindoBoleto(false);
}

void TBoletosFatura::PPreparaDadosBoleto(const QString& Prefixo, const QString& NumOrdem, const QString& CodBanco,
                                         const QString& Agencia, const QString& Conta, const QString& Carteira,
                                         const QString& Variacao, const QString& Convenio, const QString& Modelo)
{
    // Works on what PEmiteBoletaLazer has set up: docRec_, paramRem_, comRegistro_ and
    // carneAtivo_. For each open receivable it fills boleta_, records the number and adds the slip
    // to the batch or the booklet.
    logBoleto(QStringLiteral("Entrou PPreparaDadosBoleto"));
    TSQLConnection* cn = m_.Conexao();
    const AjustesBoleto ajustes(cn);
    const int leiaute = ajustes.tipoBoleto();
    const std::shared_ptr<const TPararec> pararec = TParametrosBO::get(cn)->RetornaPararec();
    // The rules below compare the bank in two forms: "0104" gives "104" here, by leaving out the
    // first character, and the zero-filled code in banco4 stays "0104". CodBanco is thus expected
    // with its leading zero.
    const QString banco3 = CodBanco.mid(1, 3);
    const QString banco4 = FStrZero(CodBanco.trimmed(), 4);
    const QString chave = Prefixo + NumOrdem;
    // Bank 001 tells wallets apart by variation as well: wallet "17" with variation "019" becomes
    // "17-019", and this joined form is also the one recorded.
    const QString carteira = banco3 == QLatin1String("001") ? Carteira + QLatin1Char('-') + Variacao : Carteira;
    // Reads one text field of the account's parameters through a member pointer, trimmed; without
    // parameters it gives a blank, so the callers need no null test.
    const auto rem = [this](QString (TParamrem::*Campo)() const) {
        return paramRem_ ? ((*paramRem_).*Campo)().trimmed() : QString();
    };
    TSQLQuery cadBolC(cn);
    // May come back empty for a bank without a layout; place of payment and instructions are then
    // skipped below.
    abreCadBolCBoleto(cadBolC, cn, banco4);
    const QString razaoSocial = TFiliaisDao(cn).RazaoSocialDaFilial(TMotorFatura::Filial()).toString();
    TNossoNumeroFatura nossoNumero(cn);
    // An account whose collection another company runs names that company
    // as the slips' beneficiary.
    std::unique_ptr<TParamrem_Cobrancaterceiros> terceiros;
    if (pararec && pararec->GetCobrancaBancariaTerceirizada() == 1)
        terceiros = TParamrem_CobrancaterceirosDao(cn).RetornarCobrancaTerceiros(TMotorFatura::Filial(), banco4,
                                                                                 Agencia, Conta);

    // Stops, and does not skip, at the first receivable of another branch or origin, so the
    // receivables of this origin have to stand at the front of docRec_.
    for (const TDocRec& doc : docRec_) {
        if (doc.CodEmpresa.trimmed() != TMotorFatura::Filial().trimmed() || doc.NumDocOrig.trimmed() != chave.trimmed())
            break;
        logBoleto(QStringLiteral("Processa documento ") + doc.CodDocto);
        // Situation "2" is a paid receivable: the user is told and the run goes on with the next
        // one.
        if (doc.Situacao == QLatin1String("2")) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O Documento ") + chave
                                            + QStringLiteral(" já está pago e não irá gerar boleta."));
            continue;
        }
        // The same object is refilled for each receivable, so a field that a pass doesn't assign
        // keeps the value of the slip before. A new field must be set on every path.
        TgbTitulo& b = *boleta_;
        b.Cedente.ContaBancaria.Banco = banco3;
        // The beneficiary is the company that runs the collection when there is one, otherwise the
        // branch itself.
        b.Cedente.Nome = terceiros ? terceiros->GetRazaosocial() : razaoSocial;
        b.CobrancaTerceiros = terceiros != nullptr;
        const QString digAgencia = rem(&TParamrem::GetDigagen);
        const QString digConta = rem(&TParamrem::GetDigconta);
        // Bank 0399 takes agency and account joined to their digits without a hyphen, the agency
        // closed by a space. The others use "agency-digit" and also carry the beneficiary code and
        // the cooperative's post.
        if (banco4 == QLatin1String("0399")) {
            b.Cedente.ContaBancaria.CodigoAgencia = Agencia + digAgencia + QLatin1Char(' ');
            b.Cedente.CodigoCedente = Conta + digConta;
        } else {
            // Bank 0004 may have no agency digit; the agency then goes alone, because "0123-"
            // would end in a bare hyphen.
            b.Cedente.ContaBancaria.CodigoAgencia =
                banco4 == QLatin1String("0004") && digAgencia.isEmpty() ? Agencia
                                                                        : Agencia + QLatin1Char('-') + digAgencia;
            b.Cedente.CodigoCedente = Conta + QLatin1Char('-') + digConta;
            b.Cedente.CodigoBeneficiario = rem(&TParamrem::GetCodbeneficiario);
            b.Cedente.ContaBancaria.PostoCoop = rem(&TParamrem::GetPostocooperativasicredi);
        }
        b.Cedente.ContaBancaria.NumeroConta = Conta + QLatin1Char('-') + digConta;

        logBoleto(QStringLiteral("Preenchendo NossoNumero"));
        TNossoNumeroFatura::TDadosBoleto dados;
        dados.CodBanco = banco4;
        dados.Agencia = Agencia;
        dados.Conta = Conta;
        dados.Carteira = carteira;
        // The flag read from the wallet register goes into the number's calculation as well as
        // onto the slip, so both follow the same kind of wallet.
        dados.CarteiraRegistrada = comRegistro_;
        dados.Convenio = Convenio;
        dados.Modelo = rem(&TParamrem::GetModelo).toInt();
        dados.TipoCarteira = rem(&TParamrem::GetTipocarteira).toInt();
        dados.DigitoInicial = rem(&TParamrem::GetDigitoinicialnossonum);
        dados.CodDocto = doc.CodDocto;
        // Calculated before the remaining fields because the check digit and the special make-up
        // for bank 104 further down start from this number.
        const TNossoNumeroFatura::TNossoNumero numero = nossoNumero.FCalculaNossoNumero(dados);
        b.NossoNumero = numero.NossoNumero;
        b.UsodoBanco = numero.UsoDoBanco;

        b.DataVencimento = doc.Dt_Vencimento.date();
        b.DataDocumento = doc.Dt_Emissao.date();
        b.SeuNumero = doc.CodDocto;
        b.EspecieDocto = QStringLiteral("DM");
        // Bank 756 takes the acceptance mark from its layout, "N" when blank. Bank 748 wants the
        // word "NÃO" and the rest the letter "N".
        if (banco3 == QLatin1String("756")) {
            const QString aceite = campoBoleto(cadBolC, "ACEITE").trimmed();
            b.Aceite = aceite.isEmpty() ? QStringLiteral("N") : aceite;
        } else {
            b.Aceite = banco3 == QLatin1String("748") ? QStringLiteral("NÃO") : QStringLiteral("N");
        }
        // Bank 0399 prints a fixed wallet name and 0748 just the third character, so "112" gives
        // "2". The full wallet in carteira is still the one recorded below.
        b.Carteira = banco4 == QLatin1String("0399")   ? QStringLiteral("CSB")
                     : banco4 == QLatin1String("0748") ? carteira.mid(2, 1)
                                                       : carteira;
        b.ComRegistro = comRegistro_;
        b.ModeloCobranca = Modelo.trimmed().toInt();
        b.EspecieMoeda = banco4 == QLatin1String("0399") || banco4 == QLatin1String("0748") ? QStringLiteral("REAL")
                                                                                          : QStringLiteral("R$");
        // What is still owed plus the slip's surcharge: 100 less 5 of discount, 20 paid and
        // nothing returned, plus 2, gives 77. The instructions' interest and fine are worked out
        // on this amount.
        const double valor =
            doc.ValorDocto - doc.ValorDesc - doc.ValorPago - doc.ValorDevol + doc.AcrescimoBoleto;
        b.ValorDocumento = valor;

        // Emptied for each receivable, otherwise the slip would repeat the instructions of the
        // ones before it.
        b.Instrucoes.clear();
        if (!cadBolC.IsEmpty()) {
            b.LocalPagamento = campoBoleto(cadBolC, "LOCALDEPAG");
            // INST1 to INST4 of the bank's layout. Blank ones are left out, so the filled ones
            // close up, and the marks are replaced with this slip's amounts.
            for (int n = 1; n <= 4; ++n) {
                const QString inst = cadBolC.FieldByName(QStringLiteral("INST%1").arg(n)).AsString();
                if (!inst.trimmed().isEmpty())
                    b.Instrucoes << substituiMarcas(inst, valor);
            }
        }
        QString mensagem;
        // Picks one extra instruction: 0 the fixed message of the parameters, 1 the receivable's
        // own note, 2 its invoices. Another value, such as the -1 of a branch without settings,
        // adds none.
        switch (ajustes.mensagem()) {
            case 0:
                mensagem = pararec ? pararec->GetMensagemfixaboleta().trimmed() : QString();
                break;
            case 1:
                mensagem = doc.Observacao.trimmed();
                break;
            case 2:
                // Cut to 110 characters, so a receivable made of many invoices may show an
                // incomplete list.
                mensagem = textoNotas(doc).left(110);
                break;
            default:
                break;
        }
        if (!mensagem.trimmed().isEmpty())
            b.Instrucoes << mensagem;

        logBoleto(QStringLiteral("Busca cliente"));
        TSQLQuery cliente(cn);
        abreClienteBoleto(cliente, doc.CodCliente);
        const CidadeBoleto cidade = cidadeClienteBoleto(cn, cliente);
        const QString nome = campoBoleto(cliente, "NOME");
        // The payer's name starts with the customer code, followed by the class when the option is
        // on: "123/A - NAME" against "123 - NAME".
        b.Sacado.Nome = sacadoComClasseCliente_
                            ? doc.CodCliente + QLatin1Char('/') + campoBoleto(cliente, "CODCLASCLI") + QStringLiteral(" - ")
                                  + nome
                            : doc.CodCliente + QStringLiteral(" - ") + nome;
        b.Sacado.PessoaJuridica = campoBoleto(cliente, "PESSOA_FJ").trimmed() == QLatin1String("J");
        b.Sacado.NumeroCPFCGC = campoBoleto(cliente, "CGCCPF");
        // A filled billing street decides for the address as a whole: number, district, postcode
        // and complement then all come from the billing columns, even blank ones, so two addresses
        // are not mixed.
        const bool cobranca = !campoBoleto(cliente, "ENDERECOCOB").trimmed().isEmpty();
        const auto endereco = [&](const char* Principal, const char* Cobranca) {
            return campoBoleto(cliente, cobranca ? Cobranca : Principal);
        };
        b.Sacado.Endereco.Rua = endereco("ENDERECO", "ENDERECOCOB") + QStringLiteral(", ") + endereco("NUMERO", "NUMEROCOB");
        b.Sacado.Endereco.Bairro = endereco("BAIRRO", "BAIRROCOB");
        b.Sacado.Endereco.CEP = endereco("CEP", "CEPCOB").left(8);
        b.Sacado.Endereco.Complemento = endereco("COMPLEMENTO", "COMPLEMENTOCOB");
        b.Sacado.Endereco.Estado = cidade.estado.left(2);
        b.Sacado.Endereco.Cidade = cidade.cidade;

        b.Convenio = Convenio;
        // Bank 104 may group agreements under a leading one, which replaces the agreement received
        // when found. The number is then remade for models 9 and 11; for other models it stays as
        // calculated.
        if (banco3 == QLatin1String("104")) {
            logBoleto(QStringLiteral("Entrou FConvenioLider"));
            const QString lider = nossoNumero.FConvenioLider(TMotorFatura::Filial(), banco4, Agencia, Conta);
            if (!lider.isEmpty())
                b.Convenio = lider;
            // The bank's own make-up of the number by the model chosen.
            const QString modelo = Modelo.trimmed();
            // Model 9 fills the number to 18 digits and adds a hyphen and the check digit; the
            // digit is asked for while the object still holds the unfilled number. Model 11 puts
            // "14" for a registered wallet or "24" for an unregistered one before 15 digits, so
            // 123 becomes "14000000000000123".
            if (modelo == QLatin1String("9"))
                b.NossoNumero = FStrZero(b.NossoNumero, 18) + QLatin1Char('-') + b.CalculaDigitoNossoNumero();
            else if (modelo == QLatin1String("11"))
                b.NossoNumero = (b.ComRegistro ? QStringLiteral("14") : QStringLiteral("24"))
                                + FStrZero(b.NossoNumero, 15);
        }

        logBoleto(QStringLiteral("Grava Nosso Número"));
        // The form recorded on the receivable has the check digit added, except for bank 0748, and
        // no hyphens. The slip's own number is left as it is.
        QString guardado = banco4 == QLatin1String("0748") ? b.NossoNumero : b.NossoNumero + b.CalculaDigitoNossoNumero();
        guardado.remove(QLatin1Char('-'));
        // The number is recorded before the slip joins the batch. If that fails, the user is
        // warned and the slip is left out, so no paper carries a number the receivable doesn't
        // have; the other receivables go on.
        try {
            PGravaNossoNumero(banco4, carteira, guardado, doc.CodDocto, doc.TipoDocto, doc.CodCliente, doc.CodEmpresa);
        } catch (const std::exception& e) {
            erroBoleto(QStringLiteral("Exceção PGravaNossoNumero"));
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Atenção. Não foi possível efetuar a gravação de banco, carteira e nosso número\rpara o "
                               "documento ")
                + doc.CodDocto
                + QStringLiteral(".\rUtilize a rotina de Emissão de boletos do contas a receber para imprimir este "
                                 "boleto.\rAnote o motivo abaixo e caso ele se repita, informar ao suporte.\rMotivo: ")
                + MensagemDe(e));
            continue;
        }

        b.CodigoEmpresa = TMotorFatura::Filial();
        // The account's own place of payment replaces the one from the bank's layout, and the flag
        // tells AdicionaBoleto that it did.
        const QString localProprio = rem(&TParamrem::GetLocalpagamentoboleto);
        b.LocalProprio = !localProprio.isEmpty();
        if (b.LocalProprio)
            b.LocalPagamento = localProprio;
        // Layout 0 uses the alternative design and obeys the grouping setting; layout 1 uses the
        // normal design and never groups.
        if (leiaute == 0) {
            b.LeiauteAlternativo = true;
            b.AdicionaBoleto(ajustes.agrupar(), b.LocalProprio);
        } else if (leiaute == 1) {
            b.LeiauteAlternativo = false;
            b.AdicionaBoleto(false, b.LocalProprio);
        } else if (leiaute == 2 && carneAtivo_) {
            b.LeiauteAlternativo = false;
            // Stores a copy, which is needed because boleta_ is overwritten by the next
            // receivable.
            carne_.push_back(b);
        }
    }
}

// ---------------------------------------------------------------- pre-printed slips

void TBoletosFatura::PImprimeBoletaMatricial(const QString& Prefixo, const QString& NumOrdem, const QString& Carteira,
                                             const QString& CodBanco)
{
    TSQLConnection* cn = m_.Conexao();
    // A setting shared by the whole program, naming the print option while this run lasts. The
    // early returns, the failed start and the normal end clear it through fim.
    ValoresImpressao().OpcaoMenuImpressao = QStringLiteral("BOLEMNF");
    const auto fim = [] { ValoresImpressao().OpcaoMenuImpressao.clear(); };
    const TVendaNF* venda = m_.Documento();
    const TPedidoc* pedido = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
    const QString codOrc = pedido ? pedido->GetCodorc().trimmed() : QString();
    const std::shared_ptr<const TParacad> paracad = TParametrosBO::get(cn)->RetornaParacad();
    // Receivables integrated with the quote's payment term go by the quote.
    {
        TSQLQuery docs(cn);
        // The quote's code is filled only when there is an order, so this test also protects the
        // use of pedido below. The code goes with a trailing %, the SQL wildcard, whereas the
        // other branch seeks the exact origin.
        if (paracad && paracad->GetHabilitacamposintegcondpag().trimmed() == QLatin1String("S") && !codOrc.isEmpty())
            TDocurecDao(cn).AbreBoletosDoOrcamento(docs, TMotorFatura::Filial(), pedido->GetCodcliente(),
                                                   codOrc + QLatin1Char('%'));
        else
            TDocurecDao(cn).AbreBoletosDaOrigem(docs, TMotorFatura::Filial(), Prefixo + NumOrdem);
        // Copies the rows into docRec_, so the query can close with this block before printing
        // begins.
        lerDocRec(docs);
    }
    // Tested before the destination is asked for, so the user isn't shown a dialog when there is
    // nothing to print.
    if (docRec_.isEmpty())
        return fim();
    ultimoDestino_ = TMotorFatura::Dialogos().DestinoImpressao(QStringLiteral("BOLEMNF"));
    if (ultimoDestino_ == QLatin1String("C"))
        return fim();
    TPrintFast& pf = PFEmiBo();
    pf.Preview = ultimoDestino_ == QLatin1String("V");
    TSQLQuery cad(cn);
    abreCadBolCBoleto(cad, cn, CodBanco);
    TMotorImpressaoPrintFast motor(pf);
    FConfiguraImpressaoSimples(motor, QStringLiteral("BOLEMNF"), cn);
    pf.PageHeader = false;
    // fim runs before the throw because nothing after it would clear the menu option.
    if (!pf.IniciaImpressao()) {
        fim();
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão dos boletos."));
    }
    // Without a layout row this is false and each field prints once at most.
    const bool duasColunas = inteiroBoleto(cad, QStringLiteral("NUMBOLLINHAS")) == 2;
    // True while the last line printed has not been ended by a line feed; it decides on the
    // closing line feed after the loop.
    bool linhaAberta = false;
    // One field at its layout place; Col2 again on a form with a receipt
    // column. False when the layout leaves the field out.
    const auto imprime = [&](const QString& Campo, const QString& Texto, bool Segunda = false) {
        // LIN is the number of line feeds before the field, counted from the one printed before,
        // and COL1 its column. The calls below must therefore follow the form from top to bottom;
        // moving one shifts all that come after it.
        const int lin = inteiroBoleto(cad, QStringLiteral("LIN") + Campo);
        const int col = inteiroBoleto(cad, QStringLiteral("COL1") + Campo);
        // A field is left out only when both are 0: with no line feeds but a column, it prints on
        // the current line beside the previous field.
        if (lin == 0 && col == 0)
            return false;
        PSaltaLinhas(motor, lin);
        pf.ImprimeTexto(QString(), Texto, col, false);
        linhaAberta = true;
        if (Segunda && duasColunas)
            pf.ImprimeTexto(QString(), Texto, inteiroBoleto(cad, QStringLiteral("COL2") + Campo), false);
        return true;
    };
    // The surcharge belongs to the order, so each slip of the run shows the same amount in its
    // ACRES field.
    const double acrescimo = pedido ? pedido->GetVlracrescimo() : 0;
    for (const TDocRec& doc : docRec_) {
        if (doc.Situacao == QLatin1String("2"))
            continue;
        try {
            // Records just the bank and the wallet, with a blank number. As with the graphic
            // slips, a receivable that can't be recorded is not printed, and the run goes on with
            // the next.
            PGravaNossoNumero(FStrZero(CodBanco.trimmed(), 4), Carteira, QString(), doc.CodDocto, doc.TipoDocto,
                              doc.CodCliente, doc.CodEmpresa);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Atenção. Não foi possível efetuar a gravação de banco e carteira\rpara o documento ")
                + doc.CodDocto
                + QStringLiteral(".\rUtilize a rotina de Emissão de boletos do contas a receber para imprimir este "
                                 "boleto.\rAnote o motivo abaixo e caso ele se repita, informar ao suporte QVD."
                                 "\rMotivo: ")
                + MensagemDe(e));
            continue;
        }
        const QString especie = campoBoleto(cad, "ESPECIE");
        imprime(QStringLiteral("LOCPAG"), campoBoleto(cad, "LOCALDEPAG"));
        imprime(QStringLiteral("VENC"), dataBoletoTexto(doc.Dt_Vencimento));
        imprime(QStringLiteral("EMISSAO"), dataBoletoTexto(doc.Dt_Emissao));
        imprime(QStringLiteral("DOC"), doc.CodDocto);
        // The document kind of the bank's layout wins over the receivable's own type.
        imprime(QStringLiteral("ESPDOC"), especie.isEmpty() ? doc.TipoDocto : especie);
        imprime(QStringLiteral("ACEITE"), campoBoleto(cad, "ACEITE"));
        imprime(QStringLiteral("ESPMOE"), QStringLiteral("R$"));
        // The slip's surcharge is not added here as it is on the graphic slips: 100 less 5 of
        // discount and 20 paid prints 75.
        const double aberto = doc.ValorDocto - doc.ValorDesc - doc.ValorPago - doc.ValorDevol;
        QString total = formatarMascara(kMascaraValorBoleto, aberto);
        // imprime answers false when the layout has no place for the total; "0" then marks that
        // case for the instructions.
        if (!imprime(QStringLiteral("VALORTOTAL"), total))
            total = QStringLiteral("0");
        // The instructions take the value as printed: 0 when the form has no
        // place for it.
        const double valorInstrucoes = total == QLatin1String("0") ? 0 : aberto;
        // Blank instructions are sent through imprime too: it still makes their line feeds, and
        // skipping one would pull the payer's fields up the form. Here the four keep their places,
        // unlike on the graphic slips.
        for (int n = 1; n <= 4; ++n)
            imprime(QStringLiteral("INST%1").arg(n),
                    substituiMarcas(cad.IsEmpty() ? QString()
                                                  : cad.FieldByName(QStringLiteral("INST%1").arg(n)).AsString(),
                                    valorInstrucoes));
        // A zero surcharge prints as blank and not as 0.00, but the field still makes its line
        // feeds. The true at the end repeats it in the second column.
        imprime(QStringLiteral("ACRES"), acrescimo != 0 ? formatarMascara(QStringLiteral("#,##0.00"), acrescimo)
                                                        : QString(),
                true);
        // Taken from the entry form, while the name and address below come from the customer of
        // the receivable.
        imprime(QStringLiteral("SACCODIGO"), m_.Entrada().Campos().CodCliente, true);
        TSQLQuery cliente(cn);
        abreClienteBoleto(cliente, doc.CodCliente);
        imprime(QStringLiteral("SACNOME"), campoBoleto(cliente, "NOME"));
        // The same rule as on the graphic slips: a filled billing street switches the whole line
        // to the billing columns.
        const bool cobranca = !campoBoleto(cliente, "ENDERECOCOB").trimmed().isEmpty();
        imprime(QStringLiteral("SACEND"),
                cobranca ? campoBoleto(cliente, "ENDERECOCOB") + QStringLiteral(", ") + campoBoleto(cliente, "NUMEROCOB")
                               + QLatin1Char(' ') + campoBoleto(cliente, "BAIRROCOB") + QStringLiteral(" CEP: ")
                               + campoBoleto(cliente, "CEPCOB")
                         : campoBoleto(cliente, "ENDERECO") + QStringLiteral(", ") + campoBoleto(cliente, "NUMERO")
                               + QLatin1Char(' ') + campoBoleto(cliente, "BAIRRO") + QStringLiteral(" CEP: ")
                               + campoBoleto(cliente, "CEP"));
        imprime(QStringLiteral("SACCIDCPFCGC"), cidadeClienteBoleto(cn, cliente).cidade + QStringLiteral(" CGC/CPF:")
                                                    + campoBoleto(cliente, "CGCCPF") + QStringLiteral(" INSC.EST: ")
                                                    + campoBoleto(cliente, "INSCEST"));
        // Moves the paper on to the next slip. These line feeds also end the last line, so no
        // closing one is needed; with 0 the line stays open.
        const int entreBoletos = inteiroBoleto(cad, QStringLiteral("LINENTREBOL"));
        PSaltaLinhas(motor, entreBoletos);
        if (entreBoletos > 0)
            linhaAberta = false;
    }
    // A form without line feeds after its slips still ends its last line,
    // so that it reaches the printer.
    if (linhaAberta)
        pf.ImprimeTexto(QString(), QString(), 0, true);
    pf.FinalizaImpressao();
    fim();
}

// ---------------------------------------------------------------- registered online

bool TBoletosFatura::EmiteBoletoACBr(const TBancos& Banco, const QString& Agencia, int Layout,
                                     const QString& Convenio, const QString& Modalidade, const QString& NumDocOrig,
                                     const QString& Conta)
{
    // Starts as false, so a cancel, a search without open receivables or a refused set-up is
    // answered as not issued.
    bool resultado = false;
    TSQLConnection* cn = m_.Conexao();
    m_.Execucao().DefinirEmitindoBoleto(true);
    try {
        ultimoDestino_ = Registro<IServicosBoleto>::exigido().EscolheDestino();
        if (ultimoDestino_ != QLatin1String("C")) {
            const TVendaNF* venda = m_.Documento();
            const TPedidoc* pedido = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
            TDocurecDao dao(cn);
            // Takes the unpaid receivables of the order's customer for this origin, earliest due
            // date first; values go as parameters. Without an order the customer is blank.
            const std::unique_ptr<TColDocurec> lista = dao.RetornarLista(TCondicaoSQL(
                QStringLiteral(" WHERE DOCUREC.CODEMPRESA = :PCODEMPRESA AND DOCUREC.CODCLIENTE = :PCODCLIENTE AND "
                               "DOCUREC.NUMDOCORIG = :PNUMDOCORIG AND DOCUREC.SITUACAO <> '2' ORDER BY DT_VENCIMENTO "),
                {{QStringLiteral("PCODEMPRESA"), TMotorFatura::Filial()},
                 {QStringLiteral("PCODCLIENTE"), pedido ? pedido->GetCodcliente() : QString()},
                 {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
            // A controller set on the object takes the place of the one kept for the connection.
            IControladorBoleto* controlador = controlador_ ? controlador_ : TACBrBoletoController::get(cn);
            // The set-up is tried only when there is something to register, and it has to succeed
            // before any number is generated.
            if (lista && lista->Count() > 0
                && controlador->FConfiguraBoleto(TMotorFatura::Filial(), Banco.GetCodbanco(), Layout, Convenio,
                                                 Modalidade, Conta, Agencia)) {
                for (int i = 0; i < lista->Count(); ++i) {
                    TDocurec* d = lista->GetItem(i);
                    // Each receivable needs its number before registration. At this point the
                    // number is changed only in the list; the rows are written after the bank has
                    // answered.
                    d->SetNossonumero(PGeraNossoNumero(cn, d->GetCodbanco(), d->GetAgencia(), d->GetConta(),
                                                       d->GetNossonumero(), d->GetCodcart(), d->GetCoddocto()));
                }
                QList<TErroBoletoACBr> erros;
                // True here does not mean that each slip was accepted: the status on each
                // receivable tells, and the loop below checks them one by one.
                resultado = controlador->RegistrarOnline(*lista, erros);
                if (resultado) {
                    for (int i = 0; i < lista->Count(); ++i) {
                        TDocurec* d = lista->GetItem(i);
                        // Status 0 counts as registered. With another status the number is cleared
                        // and a problem is noted for the user.
                        if (d->GetStatus_Boleto() != 0)
                            continue;
                        // Cleared before the update below, so the receivable does not keep the
                        // number of a slip the bank has not registered.
                        d->SetNossonumero(QString());
                        const QString codigo = d->GetCoddocto().trimmed();
                        erros << TErroBoletoACBr{
                            QStringLiteral("Não foi possível registrar o boleto do documento ") + codigo
                                + QLatin1Char('.'),
                            QStringLiteral("Ao tentar registar o boleto do documento ") + codigo
                                + QStringLiteral(" a API do banco apresentou instabilidade. Acesse a rotina "
                                                 "\"Relatório Emissão de Boleto Manual\" e tente emitir o boleto "
                                                 "novamente.")};
                    }
                    // Each receivable on its own: one whose row already held
                    // what the run gave it must not stop the others.
                    for (int i = 0; i < lista->Count(); ++i)
                        dao.Atualizar(*lista->GetItem(i));
                    // One failed slip holds back the printing and the e-mail of the whole set,
                    // although the numbers of the registered ones are already saved.
                    if (!erros.isEmpty()) {
                        resultado = false;
                        mostraErrosRegistro(erros);
                    } else {
                        // The PDF is made and mailed only after printing has succeeded, and the
                        // file is deleted once EnviaEmail returns, whether or not the mail went
                        // out.
                        resultado = controlador->Imprimir(*lista, AjustesBoleto(cn).impressora(),
                                                          ultimoDestino_ == QLatin1String("V"));
                        if (resultado) {
                            const QString arquivo = controlador->GerarPDF(*lista);
                            if (!arquivo.isEmpty() && QFile::exists(arquivo)) {
                                EnviaEmail(pedido, arquivo);
                                QFile::remove(arquivo);
                            }
                        }
                    }
                } else {
                    // Registration as a whole was refused: the problems are shown, and the numbers
                    // given to the list are not written to the receivables.
                    mostraErrosRegistro(erros);
                }
            }
        }
    } catch (const std::exception& e) {
        erroBoleto(QStringLiteral("Exception EmiteBoletoACBr boleto: ") + MensagemDe(e));
    }
    // Leaves the shared problem list empty for the next routine. This and the flag below are
    // reached after a handled exception too.
    listaInconsistencias::Limpar();
    m_.Execucao().DefinirEmitindoBoleto(false);
    return resultado;
}

// ---------------------------------------------------------------- e-mail

void TBoletosFatura::EnviaEmail(const TPedidoc* Pedido, const QString& Arquivo)
{
    // The invoice and the addressee are found through the order, so without one there is nobody to
    // write to.
    if (!Pedido)
        return;
    TSQLConnection* cn = m_.Conexao();
    try {
        TSQLQuery nota(cn);
        // Finds the invoice made from this order and customer. When there is none the method
        // leaves without a message, and no mail is sent.
        TNfsaidcDao(cn).AbreNotaDoPedidoCliente(nota, TMotorFatura::Filial(), Pedido->GetTipopedido(),
                                                Pedido->GetCodpedido(), Pedido->GetCodcliente());
        if (nota.IsEmpty())
            return;
        const QString numNF = campoBoleto(nota, "NUMNF").trimmed();
        TSQLQuery cliente(cn);
        abreClienteBoleto(cliente, campoBoleto(nota, "CODCLIENTE"));
        QStringList enderecos;
        // A failure to read the contacts is only logged; the address list stays empty and the loop
        // below sends nothing.
        try {
            for (const QString& email : TClientecontatosDao(cn).EmailsBoleto(campoBoleto(nota, "CODCLIENTE")))
                if (!email.trimmed().isEmpty())
                    enderecos << email.trimmed();
        } catch (const std::exception&) {
            erroBoleto(QStringLiteral("Exception RetornaEmail boleto."));
        }
        const QString contato = campoBoleto(cliente, "CONTATO").trimmed();
        // Greets the customer's contact, or the customer by name when no contact is registered.
        const QString corpo = QStringLiteral("Sr(a) ") + (contato.isEmpty() ? campoBoleto(cliente, "NOME") : contato)
                              + QStringLiteral("\r\n\r\n\r\nSegue anexo o boleto referente a nota fiscal de número ")
                              + numNF + QStringLiteral(".\r\n\r\n\r\nAtenciosamente,\r\n") + ValoresLogin().Empresa;
        // One message per address. The first one that fails throws to the outer handler, so the
        // addresses after it are not tried.
        for (const QString& endereco : enderecos) {
            const QStringList falhas = Registro<IServicosBoleto>::exigido().EnviarEmails(
                {TEmailBoleto{endereco, QStringLiteral("Boleto referente a nota fiscal de número: ") + numNF, corpo,
                              Arquivo.trimmed()}});
            // value(0) gives a blank for an empty list, so both "no failures" and a blank first
            // entry count as sent.
            if (!falhas.value(0).isEmpty())
                throw Exception(falhas.value(0));
            TSQLQuery log(cn);
            try {
                // Each mail sent is recorded in the movement log. The mail has already gone when
                // this fails, but the exception still stops the remaining addresses.
                PGravaMovLogDbx(QStringLiteral("Docurec"), campoBoleto(nota, "CODEMPRESA") + campoBoleto(nota, "CODCLIENTE"),
                                QStringLiteral("T"), log,
                                QStringLiteral("Documentos enviados: ") + numNF + QStringLiteral(". E-mail: ")
                                    + endereco);
            } catch (const std::exception& e) {
                throw Exception(QStringLiteral("Houve um erro ao gravar o log do envio de documento(s) por e-mail:.\r")
                                + MensagemDe(e));
            }
        }
    } catch (const std::exception& e) {
        // Failures end in the log, so the two issuing routes carry on to delete the PDF and lower
        // the issuing flag.
        erroBoleto(QStringLiteral("Exception EnviaEmail boleto. ") + MensagemDe(e));
    }
}
