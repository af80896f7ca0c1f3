/*
 * Validates the header of an order or invoice as the clerk leaves the operation, date and order
 * number fields, then shows, fills or closes the controls that depend on them. The exit handlers
 * read and write the screen through the view, and keep the chosen operation and the loaded order
 * in the engine's optionals (CdOperc, PedidoC). The date check and the return fields read that
 * operation, so it must be loaded first. The last key tells whether an exit validates, and the
 * option letter (I, A, E, C or L) tells what a found order leads to. Steps that belong to other
 * classes run through callbacks in acoes_.
 */
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/selecao_origem_dig_em_nf.h"


#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/selecao_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

// --- shared helpers ------------------------------------------------------

TCabecalhoDigEmNf::TCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) { }

// Defined where cliente.h is included, because destroying the unique_ptr held in cliente_ needs
// the complete TCliente type.
TCabecalhoDigEmNf::~TCabecalhoDigEmNf() = default;

// Takes ownership of the client. The former one is destroyed at once, so a raw pointer to it must
// not be kept across this call, and a null Valor leaves the header without a client.
void TCabecalhoDigEmNf::DefinirCliente(std::unique_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }

// The comparison is exact: case and spaces count, so "2 " does not match "2". An empty list gives
// false.
bool TCabecalhoDigEmNf::umDe(const QString& Valor, std::initializer_list<const char16_t*> Opcoes)
{
    for (const char16_t* o : Opcoes)
        if (Valor == QString::fromUtf16(o))
            return true;
    return false;
}

// Brings a typed code to its full size, or refuses one that is too long and leaves it unchanged:
// with Tamanho 3, "1234" gives false and stays "1234". An empty code passes the length test, so
// callers must check for emptiness themselves.
bool TCabecalhoDigEmNf::completaCodigo(QString& Codigo, int Tamanho)
{
    if (Codigo.trimmed().length() > Tamanho)
        return false;
    Codigo = FStrZero(Codigo, Tamanho);
    return true;
}

TParametrosBO& TCabecalhoDigEmNf::parametrosBO() const { return *TParametrosBO::getInstancia(m_.Conexao()); }

// UltimaTecla holds the keyboard's key code, as the screen records it:
// 13 Enter (either key), 27 Esc.
bool TCabecalhoDigEmNf::saiuComEnter() const { return m_.Quadro().UltimaTecla() == 13; }

bool TCabecalhoDigEmNf::saiuComEsc() const { return m_.Quadro().UltimaTecla() == 27; }

QString TCabecalhoDigEmNf::filial() const { return sessaoAtual::codigoFilial(); }

QString TCabecalhoDigEmNf::usuario() const { return sessaoAtual::nomeUsuario(); }

bool TCabecalhoDigEmNf::focoEm(const QString& Controle) const { return m_.Visao().Focado() == Controle; }

// The order of the list is the order of preference. If no control is both enabled and visible, the
// focus stays where it was.
void TCabecalhoDigEmNf::focaPrimeiroDisponivel(const QStringList& Controles)
{
    auto& v = m_.Visao();
    for (const QString& c : Controles)
        if (v.Habilitado(c) && v.Visivel(c)) {
            v.Focar(c);
            return;
        }
}

// A failure of the database while a field is checked is told and refuses
// the field: the checks never leave the clerk with an exception.
bool TCabecalhoDigEmNf::semExcecao(const std::function<bool()>& Verificacao)
{
    // Only EMovanta becomes a refusal; an exception of another type still goes up to the caller.
    // Whatever the check changed on the screen or in the engine before the throw stays changed.
    try {
        return Verificacao();
    } catch (const EMovanta& e) {
        TMessageUtil::MostrarErro(e.Message());
        return false;
    }
}

// The pointer leads into the engine's optional. It is null when no operation is loaded, and it
// must be fetched again after a reset or a new load.
const TCdoperc* TCabecalhoDigEmNf::operacao() const { return m_.CdOperc() ? &*m_.CdOperc() : nullptr; }

bool TCabecalhoDigEmNf::geraReceber() const { return m_.CdOperc() && m_.CdOperc()->GetGerarec() == S; }

// The operation is looked up among those the header's list holds.
bool TCabecalhoDigEmNf::carregaOperacao(const QString& CodOper)
{
    // Dropped before the lookup, so that a code that is not found leaves no operation at all
    // instead of the previous one.
    m_.CdOperc().reset();
    QList<QPair<QString, QVariant>> params;
    // This call both builds the text and fills params with the names that the text uses, so text
    // and list must go to the query together.
    const QString condicao = condicaoOperacoes(params);
    params.append({u"PCodOper"_s, CodOper});
    TCdopercDaoImpl dao(m_.Conexao());
    // The first query only tells whether the code is among the operations this user and branch may
    // choose. The record is then read by code alone, a search to which that condition is not
    // passed, so the two steps cannot be swapped or merged lightly.
    if (dao.Codigos(TCondicaoSQL(u"WHERE "_s + condicao + u" AND CODOPER = :PCodOper"_s, params)).isEmpty())
        return false;
    if (auto op = dao.BuscaPorCodigo(CodOper))
        m_.CdOperc() = *op;
    return m_.CdOperc().has_value();
}

// Active operations (ATIVO "S" or null) of the kinds an invoice may carry:
// the ICMS-ST apuration complements only in Minas Gerais; for a user tied
// to some operations, only those.
QString TCabecalhoDigEmNf::condicaoOperacoes(QList<QPair<QString, QVariant>>& Parametros) const
{
    // The bracket opened before TPOPERACAO is closed by whichever branch comes next. Both branches
    // must end with it, or the AND parts added later would bind to the wrong side of the OR.
    QString condicao = u"COALESCE(ATIVO, 'S') = 'S' AND (TPOPERACAO IN ('1', '2', '3', '4', 'A', 'B') OR "_s;
    condicao += m_.GravacaoCab().UFEmpresa() == u"MG"_s
                    ? u"TPOPERACAO IN ('C', 'D'))"_s
                    : u"(TPOPERACAO IN ('C', 'D') AND COALESCE(NFAPURACAOICMSST, 0) = 0))"_s;
    // Each code becomes a named parameter: two codes give " AND CODOPER IN (:POperUsuario0,
    // :POperUsuario1)". A user without a list adds nothing here and may choose among all the
    // operations that the condition above lets through.
    const QStringList doUsuario = parametros::CodigosOperacoesDoUsuario(m_.Conexao(), usuario());
    for (int i = 0; i < doUsuario.size(); ++i) {
        const QString nome = u"POperUsuario%1"_s.arg(i);
        condicao += (i == 0 ? u" AND CODOPER IN (:"_s : u", :"_s) + nome;
        Parametros.append({nome, doUsuario[i]});
    }
    if (!doUsuario.isEmpty())
        condicao += u")"_s;
    return condicao;
}

// Tells the clerk, empties the field and returns the focus to it. The loaded operation is not
// touched here, so a caller that refuses an operation after loading it must reset CdOperc itself.
void TCabecalhoDigEmNf::recusaOperacao(const QString& Mensagem, bool Alerta)
{
    auto& v = m_.Visao();
    if (Alerta)
        TMessageUtil::MostrarAlerta(Mensagem);
    else
        TMessageUtil::MostrarInformacao(Mensagem);
    v.DefinirTexto(u"CodOper"_s, QString());
    v.Focar(u"CodOper"_s);
}

// The discounts of the header are typed either as a percentage or as a
// value, never both: each field is open only while the other is zero.
void TCabecalhoDigEmNf::habilitaDescontosCab(bool Habilitar)
{
    auto& v = m_.Visao();
    // Text that cannot be read as a number counts as zero. With 5 in the percentage and nothing in
    // the value, the value field closes and the percentage stays open, so the clerk can still
    // correct it or go back to zero.
    const double perc = formatoBR::lerNumero(v.Texto(u"DescontoPerc"_s)).value_or(0);
    const double vlr = formatoBR::lerNumero(v.Texto(u"DescontoVlr"_s)).value_or(0);
    v.Habilitar(u"LbDesc"_s, Habilitar);
    v.Habilitar(u"LbDescVlrCab"_s, Habilitar);
    v.Habilitar(u"DescontoPerc"_s, Habilitar && !(vlr > 0));
    v.Habilitar(u"DescontoVlr"_s, Habilitar && !(perc > 0));
}

// --- operation type, date and order number -------------------------------

bool TCabecalhoDigEmNf::CodOperExit2()
{
    // Works in two stages. An open and filled field is first checked and its operation loaded;
    // then the screen is set from the operation, which also serves a closed field whose code came
    // from elsewhere. An empty code is refused only when the OK button has the focus; otherwise
    // the result is true.
    return semExcecao([&]() -> bool {
        auto& v = m_.Visao();
        const bool inclusaoOuAlteracao = m_.Quadro().OpcaoCab() == u"I"_s || m_.Quadro().OpcaoCab() == u"A"_s;
        atualEstOperacao_.clear();
        QString cod = v.Texto(u"CodOper"_s).trimmed();
        if (v.Habilitado(u"CodOper"_s) && !cod.isEmpty()) {
            const bool cabe = completaCodigo(cod, 3);
            v.DefinirTexto(u"CodOper"_s, cod);
            if (!cabe || !carregaOperacao(cod)) {
                // Outside Minas Gerais the lookup leaves out the ICMS-ST apuration operations, so
                // they fail just like an unknown code. This second look only chooses the message
                // that tells the clerk the real reason.
                if (m_.GravacaoCab().UFEmpresa() != u"MG"_s && cabe &&
                    TDocumentosIcmsStDigEmNf(m_).FOperacaoApuracaoST(cod)) {
                    v.DefinirTexto(u"MostraOperacao"_s, QString());
                    recusaOperacao(u"Esse tipo de operação só pode ser utilizado por filiais de Minas Gerais."_s, true);
                } else {
                    recusaOperacao(u"Operação não cadastrada ou inválida.\rVerifique o tipo de operação ou as permissões do usuário."_s,
                                   true);
                    v.Mostrar(u"chkIcmsDesonerado"_s, false);
                }
                return false;
            }
            // The reference points into the engine's optional, so op must not be read after one of
            // the resets below.
            const TCdoperc& op = *m_.CdOperc();
            const QString nop = op.GetNop();
            // A field with its mask but no digits holds four spaces, a slash and four spaces.
            // Trimming does not make that empty, hence the second comparison.
            if (nop.trimmed().isEmpty() || nop == u"    /    "_s) {
                recusaOperacao(u"É necessário informar o código fiscal de operação (CFOP).\r"
                               u"Vá em cadastro -> Tipos de Operação -> campo CFOP.\r"
                               u"Este campo passou a ter 4 dígitos, e o mais comum é \"5102\",\r"
                               u"revenda dentro do estado."_s,
                               false);
                m_.CdOperc().reset();
                return false;
            }
            auto paratlm = parametrosBO().RetornaParatlm();
            if (m_.GravacaoCab().EmiteNFe() && op.GetFreteincideicms() == S && paratlm &&
                paratlm->GetIcmsfreteestado() == S) {
                recusaOperacao(u"O tipo de operação selecionado possui o parâmetro \"Frete incide sobre o ICMS\" configurado e o parâmetro\r"
                               u"\"Alíquota ICMS frete = Alíquota do estado destino\" também configurado na digitação/emissão de NF.\r"
                               u"Esta configuração provocará rejeição da nota pela Sefaz."_s,
                               true);
                m_.CdOperc().reset();
                return false;
            }
            if (m_.GravacaoCab().UFEmpresa() != u"DF"_s &&
                configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), cod) > 0 &&
                !umDe(op.GetTpoperacao(), {u"2", u"3", u"A", u"B"})) {
                TMessageUtil::MostrarAlerta(u"Para emissão de  nota fiscal de exportação o tipo de operação deve ser 2-Venda, 3- Revenda, A- Ent. Via doc Próprio ou B- Outras Saídas.\r"
                                            u"Verificar em Cadastros -> Tipos de Operação."_s);
                // This refusal and the next one leave the typed code in the field and drop only
                // the loaded operation, unlike recusaOperacao, which also empties the field.
                v.Focar(u"CodOper"_s);
                m_.CdOperc().reset();
                return false;
            }
            // Each of the two texts may hold a pair such as "5929/6929", so the codes are searched
            // for anywhere in them and not only at the start.
            const bool cupomJaEmitido = nop.contains(u"5929"_s) || nop.contains(u"6929"_s)
                                        || op.GetNop2().contains(u"5929"_s) || op.GetNop2().contains(u"6929"_s);
            if (cupomJaEmitido && op.GetIcms() == S) {
                TMessageUtil::MostrarAlerta(u"Atenção! \rO tipo de operação indicado está configurado para efetuar os cálculos de ICMS e para este tipo de nota fiscal o cálculo não deve existir. Solicite ao administrador do sistema a alteração do cadastro do tipo de operação."_s);
                v.Focar(u"CodOper"_s);
                m_.CdOperc().reset();
                return false;
            }
            // When BtOkCab has the focus the header is being confirmed, and moving to the date
            // would take the clerk away from the button.
            if (saiuComEnter() && !focoEm(u"BtOkCab"_s))
                v.Focar(u"DataPedido"_s);
        } else if (focoEm(u"BtOkCab"_s) && cod.isEmpty()) {
            // In option C the clerk is sent back to the field without a message.
            if (m_.Quadro().OpcaoCab() != u"C"_s)
                TMessageUtil::MostrarAlerta(u"Operação não pode ficar em branco.\rVerifique o tipo de operação ou as permissões do usuário."_s);
            v.Focar(u"CodOper"_s);
            return false;
        }

        // Cleared before the second stage, so that an empty or unknown code does not leave the
        // type, ICMS and INSS settings of the previous operation behind.
        tpOperacaoAtual_.clear();
        icmsOperacao_.clear();
        solicitaInssRetido_ = false;
        QString chave = cod;
        const bool cabe = completaCodigo(chave, 3);
        // After the first stage the operation is already in the engine, and this comparison spares
        // a second read. When the field is closed that stage is skipped, and a code that differs
        // from the loaded one is looked up here.
        const bool mesmaOperacao = cabe && m_.CdOperc() && m_.CdOperc()->GetCodoper() == chave;
        if (!cod.isEmpty() && cabe && (mesmaOperacao || carregaOperacao(chave))) {
            const TCdoperc& op = *m_.CdOperc();
            v.DefinirTexto(u"MostraOperacao"_s, op.GetCodoper());
            tpOperacaoAtual_ = op.GetTpoperacao();
            icmsOperacao_ = op.GetIcms().left(1);
            solicitaInssRetido_ = op.GetSolicitainssretido() == S;
            atualEstOperacao_ = op.GetAtualest();
            v.DefinirTexto(u"CFOPCabec"_s, op.GetNop());
            v.DefinirTexto(u"CFOPCabec2"_s, op.GetNop2());
            if (focoEm(u"CodOper"_s) || focoEm(u"MostraOperacao"_s) || focoEm(u"DataPedido"_s)) {
                // The slash sits at position 4: "5102/6102" splits into "5102" and "6102". An
                // operation with fewer CFOPs yields empty or blank pieces, so FValidaCFOPDevolucao
                // must be able to take those too.
                const QStringList cfops{op.GetNop().left(4), op.GetNop().mid(5, 4), op.GetNop2().left(4),
                                        op.GetNop2().mid(5, 4)};
                for (const QString& cfop : cfops)
                    if (!m_.Devolucao().FValidaCFOPDevolucao(cfop))
                        break;
            }

            const bool entregaPorTipo = umDe(tpOperacaoAtual_, {u"2", u"3", u"4"});
            v.Habilitar(u"btnLocalEntrega"_s,
                        entregaPorTipo && inclusaoOuAlteracao
                            && parametrosBO().RetornaParanfe(filial())->GetImprime_Endereco_Entrega() == 1);

            // Two CFOPs in the operation ("5102/6102") let each item take its
            // own; one fixes the items' CFOP to it.
            variosCFOP_ = op.GetNop().mid(5, 1).trimmed().length() > 0;
            // With "5102/6102" the character at position 5 is "6", so variosCFOP_ is true and
            // CFOPItens is left as it is; with "5102" alone it is false and the items get 5102. An
            // imported order of type "56" overrides both cases and fixes 5929.
            if (m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado() == u"56"_s) {
                variosCFOP_ = false;
                v.DefinirTexto(u"CFOPItens"_s, u"5929"_s);
            } else if (!variosCFOP_) {
                v.DefinirTexto(u"CFOPItens"_s, op.GetNop().left(4));
            }

            PCamposDevolucaoOperacao(op);
            // A service operation of an NFS-e branch (any in the Federal
            // District) says where its services are rendered.
            m_.Tributos().PHabilitaTributacaoNFSe(m_.Tributos().FEmiteNFSe() ||
                                                  m_.GravacaoCab().UFEmpresa() == u"DF"_s);

            const bool complemento = umDe(tpOperacaoAtual_, {u"C", u"D"});
            auto parafat = parametrosBO().RetornaParafat();
            // With a reduced ICMS base, the type and the option decide whether the discounts open,
            // and the DescontoCab parameter is not asked. Otherwise the parameter must allow them.
            // When neither branch applies, the fields stay as an earlier step left them.
            if (op.GetIcmsbasereduzida() == S) {
                habilitaDescontosCab(!umDe(tpOperacaoAtual_, {u"2", u"3", u"4", u"C", u"D"}) && inclusaoOuAlteracao);
            } else if (parafat && parafat->GetDescontocab() == S && op.GetIcmsbasereduzida() == u"N"_s && !complemento
                       && inclusaoOuAlteracao) {
                habilitaDescontosCab(true);
            }
            // Comes last so that it prevails over the branches above. The zeros remove a discount
            // typed under a previous operation, which would otherwise stay in the closed fields of
            // a complement.
            if (complemento) {
                habilitaDescontosCab(false);
                v.DefinirTexto(u"DescontoPerc"_s, formatoBR::numero(0, 2));
                v.DefinirTexto(u"DescontoVlr"_s, formatoBR::numero(0, 2));
            }
        }
        // A form that connects on its own ("Caminho.Dir") takes only the
        // operations kept out of the fiscal books (GeraLivros "2").
        if (m_.GravacaoCab().ConectarBD() && !cod.isEmpty() && m_.CdOperc()
            && m_.CdOperc()->GetGeralivros().left(1) != u"2"_s) {
            TMessageUtil::MostrarAlerta(u"Operação não poderá ser utilizada.\rVerifique o tipo de Operação ou as permissões do usuário."_s);
            v.Focar(u"CodOper"_s);
            return false;
        }
        return true;
    });
}

// Prepares the rest of the header once the operation field is left. Only Enter runs the full
// check, and a refusal ends the work there, as Esc does. Other ways out go on with the operation
// the engine already holds, which may be none, hence the tests of op before each use.
void TCabecalhoDigEmNf::CodOperExit()
{
    auto& v = m_.Visao();
    // Closed ahead of the early returns, so that a refused operation or an Esc does not leave the
    // origin invoice fields open.
    v.Habilitar(u"EdtNotaComplemento"_s, false);
    v.Habilitar(u"edSerieNfOrigem"_s, false);
    if (saiuComEnter() && !CodOperExit2())
        return;
    if (saiuComEsc())
        return;
    const bool inclusaoOuAlteracao = m_.Quadro().OpcaoCab() == u"I"_s || m_.Quadro().OpcaoCab() == u"A"_s;
    // Fetched only after CodOperExit2, which may have replaced or reset the operation.
    const TCdoperc* op = operacao();
    const bool codigo = !v.Texto(u"CodOper"_s).trimmed().isEmpty();

    // The item's FCP ST fields belong to purchase returns and manual ST.
    if (op)
        TUtilitariosItemDigEmNf(m_).PMostraFCPST(op->GetDevcmp() == S || op->GetSubstribmanual() == S);
    // PCamposDevolucaoOperacao leaves the return fields alone for an FCP complement that is not
    // itself a return, so their state is set here: visible, but closed and empty.
    if (op && op->GetNotaComplementoFCP()) {
        v.Habilitar(u"PedidoCliente"_s, false);
        for (const QString& c : {u"TipoPedidoDevol"_s, u"MostraTipoPedidoDevol"_s}) {
            v.Mostrar(c, true);
            v.Habilitar(c, false);
            v.DefinirTexto(c, QString());
        }
    } else {
        // Option C only shows an existing order, so its origin invoice number and series are kept.
        // In the other options they could be left over from a previous operation.
        if (m_.Quadro().OpcaoCab() != u"C"_s) {
            v.DefinirTexto(u"EdtNotaComplemento"_s, QString());
            v.DefinirTexto(u"edSerieNfOrigem"_s, QString());
        }
        v.Habilitar(u"PedidoCliente"_s, true);
    }
    TNotaOrigemDigEmNf(m_).PHabilitaNotaOrigem();
    const bool faturado = m_.PedidoC() && m_.PedidoC()->GetFaturado() == S;
    v.Habilitar(u"btnContraNotaProdRural"_s,
                op && op->GetContranotaprodutor() == S && !faturado && inclusaoOuAlteracao);
    v.Habilitar(u"btnSelNFEmitidas"_s, inclusaoOuAlteracao && codigo && op && op->GetNfajusteicmsst() != 3);
    // Must come after CodOperExit2, which may just have opened the discounts. The fields are also
    // emptied, so that no discount or payment term typed earlier stays in an import complement.
    if (op && op->GetNotaComplementoImportacao() == 1) {
        for (const QString& c : {u"DescontoPerc"_s, u"DescontoVlr"_s, u"CodPrazo"_s}) {
            v.Habilitar(c, false);
            v.DefinirTexto(c, QString());
        }
    }
    if (saiuComEnter() && tpOperacaoAtual_ == u"4"_s && configuracoesFiscais::FUtilizaNFSe(m_.Conexao()))
        TMessageUtil::MostrarInformacao(
            u"A emissão de nota fiscal de serviço eletrônica é feita para tipo de operação igual a \"Serviço\".\r"
            u"Para o tipo de operação informado, será realizada a emissão de nota fiscal comum."_s);
    // On false the operation has been reset and op no longer points to a valid object, so nothing
    // below may run.
    if (op && !papelSelecaoNotas(*op))
        return;

    // These two notices do not refuse the operation: the clerk reads them and goes on to the date.
    // They require Enter in an open field, so going through a header whose operation is closed
    // does not repeat them.
    if (saiuComEnter() && op && v.Habilitado(u"CodOper"_s) && codigo) {
        auto paratlm = parametrosBO().RetornaParatlm();
        if (op->GetTpoperacao() == u"A"_s && op->GetDevvenda() == S && op->GetUsaformadepagamento() == u"N"_s
            && paratlm && paratlm->GetDevolsemprecredito() == S) {
            TMessageUtil::MostrarInformacao(
                u"Atenção\rA NF-e está configurada para sempre gerar crédito na devolução de Venda, porém o tipo de operação não está configurado para gerar crédito.\r"
                u"Para que o crédito seja gerado, habilite \"Usa forma de pagamento na emissão da Nota Fiscal\" em: Cadastro > Tipo de Operação."_s);
            v.Focar(u"DataPedido"_s);
        } else if (op->GetTpoperacao() == u"B"_s && op->GetDevcmp() == S
                   && op->GetAbatefinanceirodevolucaonf() == u"N"_s) {
            TMessageUtil::MostrarInformacao(
                u"Atenção\rO tipo de operação está configurado para devolução de compra, porém não irá gerar financeiro. \r"
                u"Para que o financeiro seja gerado, habilite \"Abate Financeiro na Dev. de compras de NF\" em: Cadastro > Tipo de Operação > Complementos."_s);
            v.Focar(u"DataPedido"_s);
        }
    }

    // An ICMS credit note has a single item of its own.
    if (codigo) {
        // Exactly one of the two item groups is visible after this. With an empty code the block
        // is skipped and the groups stay as they were.
        const bool creditoIcms = op && op->GetNotaCreditoICMS() == 1;
        v.Mostrar(u"GBItems"_s, !creditoIcms);
        v.Mostrar(u"grpItemCreditoICMS"_s, creditoIcms);
    }

    // The ICMS OP crediting opens its entry at once.
    if (op && inclusaoOuAlteracao && op->GetTpoperacao() == u"A"_s && op->GetNfajusteicmsst() == 8) {
        v.DefinirDica(u"btnSelNFEmitidas"_s, u"Creditamento de ICMS OP - Parágrafo 10 - A do art. 66 do RICMS."_s);
        TSelecaoOrigemDigEmNf(m_).PSelecionaDocumentoOrigem(true);
        v.Focar(u"PedidoCliente"_s);
    }
    // A freight annulment goes to the received CT-e it annuls.
    if (saiuComEnter() && anulacaoFrete(op)) {
        // The selection opens at once only if the order already has a number or will be numbered
        // automatically. Otherwise the clerk types the number first, and FInclusaoSemAnulacaoFrete
        // opens the selection when that field is left.
        auto parafat = parametrosBO().RetornaParafat();
        if ((parafat && parafat->GetNumerarpedauto() == S) || !v.Texto(u"CodPedido"_s).trimmed().isEmpty())
            abreSelecaoAnulacaoFrete();
    }
}

// The issued-invoice selection serves the special documents: its hint
// tells the clerk which one the operation asks for. An ICMS-ST apuration
// operation outside Minas Gerais is dropped (false).
bool TCabecalhoDigEmNf::papelSelecaoNotas(const TCdoperc& Op)
{
    // The first matching branch wins, so their order matters: a type C operation with adjustment 6
    // is settled before the apuration test is reached.
    auto& v = m_.Visao();
    const QString tipo = Op.GetTpoperacao();
    const QString selecao = u"btnSelNFEmitidas"_s;
    const QString importar = u"btnImportarDoc"_s;
    if (tipo == u"C"_s && Op.GetNfajusteicmsst() == 6) {
        v.DefinirDica(selecao, u"Ressarcimento de ICMS ST (Art. 27 do RICMS/2002 - ANEXO XV)"_s);
    } else if (umDe(tipo, {u"2", u"3"}) && Op.GetFaturamentoEntregaFutura() == 2) {
        // The source of this invoice is the simple billing NF-e chosen in the selection, so
        // importing another document is closed and the focus goes straight to the button.
        v.Habilitar(importar, false);
        v.DefinirDica(selecao, u"Selecionar a NF-e de Simples Faturamento (Venda) para emissão da NF-e de Simples Remessa(Entrega)"_s);
        v.Focar(selecao);
    } else if (umDe(tipo, {u"C", u"D"}) && Op.GetNFApuracaoICMSST() != 0) {
        if (m_.GravacaoCab().UFEmpresa() != u"MG"_s) {
            // Op refers to the very object held in CdOperc, so it must not be read after this
            // reset. The false result passes the same warning on to the caller.
            m_.CdOperc().reset();
            v.DefinirTexto(u"MostraOperacao"_s, QString());
            recusaOperacao(u"Esse tipo de operação só pode ser utilizado por filiais de Minas Gerais."_s, true);
            return false;
        }
        if (tipo == u"C"_s && Op.GetNFApuracaoICMSST() == 2)
            v.DefinirDica(selecao, u"Complemento de ICMS ST (Decreto 47.547)"_s);
        else if (tipo == u"D"_s && Op.GetNFApuracaoICMSST() == 1)
            v.DefinirDica(selecao, u"Ressarcimento de ICMS ST (Decreto 47.547)"_s);
        v.Habilitar(importar, false);
    } else if (tipo == u"C"_s && Op.GetNotacomplementodifal()) {
        // Enabled explicitly, because an operation chosen earlier may have closed the import.
        v.Habilitar(importar, true);
        v.DefinirDica(selecao, u"Informar dados para complemento de DIFAL"_s);
    } else {
        auto paranf = parametrosBO().RetornaParanf();
        const bool preVendaImportada = m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado() == u"55"_s;
        // Also undoes the closing made for a previous operation. The import stays closed only for
        // an imported order of type "55" when the parameter forbids altering it.
        v.Habilitar(importar, !(preVendaImportada && paranf && paranf->GetPermitealterarpdvimportado() == u"N"_s));
        v.DefinirDica(selecao, u"Nota fiscal de estorno - Decreto 3730-R"_s);
    }
    return true;
}

void TCabecalhoDigEmNf::DataPedidoExit()
{
    if (saiuComEnter())
        DataPedidoExit2();
}

bool TCabecalhoDigEmNf::DataPedidoExit2()
{
    return semExcecao([&]() -> bool {
        auto& v = m_.Visao();
        QString texto = v.Texto(u"DataPedido"_s);
        const bool valida = FValidaData(texto, v.Habilitado(u"DataPedido"_s), u"Data do pedido"_s, true);
        // Written back before the result is examined, so the field shows the text as FValidaData
        // left it even when the date is refused.
        v.DefinirTexto(u"DataPedido"_s, texto);
        if (!valida) {
            v.Focar(u"DataPedido"_s);
            return false;
        }
        // Read from the operation in the engine, which is why the operation has to be checked
        // before the date. With no operation the value is empty and the fiscal period is still
        // enforced.
        geraLivrosOperacao_ = m_.CdOperc() ? m_.CdOperc()->GetGeralivros().left(1) : QString();
        const QDate data = formatoBR::lerData(texto);
        if (geraLivrosOperacao_ != u"2"_s && data.isValid()) {
            TFiliaisDao filiais(m_.Conexao());
            const auto f = filiais.Busca(filial());
            // A branch that is not found, or has no period recorded, gives null dates, and the
            // test below refuses those. Both ends belong to the period: open from 1 to 31 March,
            // the 31st passes and 1 April is refused.
            const QDate ini = f ? f->GetAbertoinifisc().date() : QDate();
            const QDate fim = f ? f->GetAbertofimfisc().date() : QDate();
            if (!ini.isValid() || !fim.isValid() || data < ini || data > fim) {
                TMessageUtil::MostrarAlerta(
                    u"Não será possível emitir esta nota fiscal com esta data, pois a mesma está fora do período de lançamentos.        \r"
                    u"Período de lançamentos do livro fiscal atual: "_s
                    + formatoBR::data(ini) + u" a "_s + formatoBR::data(fim));
                v.Focar(u"DataPedido"_s);
                return false;
            }
        }
        // On confirmation the focus stays on the OK button; otherwise it moves to the first usable
        // field after the date.
        if (!focoEm(u"BtOkCab"_s))
            focaPrimeiroDisponivel({u"CodPedido"_s, u"TipoPedidoDevol"_s, u"PedidoCliente"_s, u"EdtNotaComplemento"_s,
                                    u"CodCliente"_s});
        return true;
    });
}

void TCabecalhoDigEmNf::CodPedidoExit()
{
    auto& v = m_.Visao();
    // The result is not needed here, because each refusal has already placed the focus or told the
    // clerk. Without Enter the number is only completed, not looked up.
    if (saiuComEnter()) {
        codPedidoSaiuComEnter_ = true;
        CodPedidoExit2();
    }
    // Read again from the screen, since CodPedidoExit2 may have emptied the field or put the next
    // free number in it.
    QString cod = v.Texto(u"CodPedido"_s).trimmed();
    if (!cod.isEmpty() && completaCodigo(cod, 8))
        v.DefinirTexto(u"CodPedido"_s, cod);
}

bool TCabecalhoDigEmNf::anulacaoFrete(const TCdoperc* Op)
{
    return Op && Op->GetTpoperacao() == u"B"_s && Op->GetNotaAnulacaoFrete() == 1;
}

void TCabecalhoDigEmNf::abreSelecaoAnulacaoFrete()
{
    m_.Visao().DefinirDica(u"btnSelNFEmitidas"_s, u"Informar dados para anulação de frete"_s);
    TSelecaoOrigemDigEmNf(m_).PSelecionaDocumentoOrigem(true);
}

// Lets a new order go on (true) unless it is a freight annulment that still needs its CT-e; then
// the selection opens and the result is false.
bool TCabecalhoDigEmNf::FInclusaoSemAnulacaoFrete()
{
    auto& v = m_.Visao();
    if (!saiuComEnter() || !anulacaoFrete(operacao()) || !v.Habilitado(u"CodOper"_s)
        || !v.Habilitado(u"btnSelNFEmitidas"_s))
        return true;
    // The Enter is forgotten before the selection opens. Otherwise the exits that run afterwards
    // would still see key 13, validate again and could open the selection a second time.
    m_.Quadro().DefinirUltimaTecla(0);
    abreSelecaoAnulacaoFrete();
    return false;
}

// Proposes the highest order number of the branch plus one, in eight digits: after "00000123"
// comes "00000124". With no orders yet, the empty result converts to 0 and the first number is
// "00000001".
QString TCabecalhoDigEmNf::proximoNumeroPedido()
{
    const QVariant maior = TPedidocDaoImpl(m_.Conexao()).MaiorCodigoPedido(filial(), u"51"_s);
    return FStrZero(QString::number(maior.toString().trimmed().toLongLong() + 1), 8);
}

bool TCabecalhoDigEmNf::CodPedidoExit2()
{
    return semExcecao([&]() -> bool {
        auto& v = m_.Visao();
        if (!v.Habilitado(u"CodPedido"_s))
            return true;
        QString cod = v.Texto(u"CodPedido"_s).trimmed();
        if (cod.isEmpty()) {
            // With automatic numbering a blank number is a valid answer, so nothing is looked up.
            auto parafat = parametrosBO().RetornaParafat();
            if (parafat && parafat->GetNumerarpedauto() == S)
                return true;
            // Not while the issued-invoice selection fills the header.
            if (!m_.Devolucao().SelecaoNotasPeloBotao())
                TMessageUtil::MostrarAlerta(u"Pedido não pode ficar em branco."_s);
            m_.Quadro().DefinirUltimaTecla(0);
            v.Focar(u"CodPedido"_s);
            return false;
        }
        if (!completaCodigo(cod, 8)) {
            TMessageUtil::MostrarAlerta(u"Pedido não cadastrado para esta empresa."_s);
            v.DefinirTexto(u"CodPedido"_s, QString());
            v.Focar(u"CodPedido"_s);
            return false;
        }
        v.DefinirTexto(u"CodPedido"_s, cod);
        auto limpaCab = [this] {
            if (acoes_.PCamposLimpaCab)
                acoes_.PCamposLimpaCab();
        };

        TPedidocDaoImpl dao(m_.Conexao());
        std::unique_ptr<TPedidoc> pedido = dao.RetornaPedido(filial(), u"51"_s, cod, false);
        if (!pedido) {
            m_.PedidoC().reset();
            if (m_.Quadro().OpcaoCab() == u"I"_s)
                return FInclusaoSemAnulacaoFrete();
            TMessageUtil::MostrarAlerta(u"Pedido não cadastrado para esta empresa."_s);
            v.DefinirTexto(u"CodPedido"_s, QString());
            v.Focar(u"CodPedido"_s);
            return false;
        }
        if (pedido->GetSistemaorigem() == u"CP"_s) {
            TMessageUtil::MostrarAlerta(u"Pedido realizado no sistema Vellora.\rSó pode ser aberto no mesmo."_s);
            v.Focar(u"CodPedido"_s);
            return false;
        }
        // Stored before the permission check, which receives no argument. It is a copy, so pedido
        // can still be read after the resets of PedidoC below.
        m_.PedidoC() = *pedido;
        if (!FOperacaoPermitidaUsuario()) {
            const QString operacao = pedido->GetCodoper();
            m_.PedidoC().reset();
            limpaCab();
            TMessageUtil::MostrarAlerta(u"O usuário "_s + usuario() + u" não pode utilizar o tipo de operação "_s + operacao
                                        + u",\n\rfavor informar outro pedido."_s);
            v.Focar(u"CodPedido"_s);
            return false;
        }
        if (m_.Quadro().OpcaoCab() == u"I"_s) {
            m_.PedidoC().reset();
            // Only a record with a valid order date counts as already registered and makes the
            // field take the next number. Without a date the typed number is kept, and in both
            // cases the found order is not opened.
            if (pedido->GetDatapedido().isValid()) {
                TMessageUtil::MostrarAlerta(u"Pedido já cadastrado."_s);
                v.DefinirTexto(u"CodPedido"_s, proximoNumeroPedido());
            }
            return FInclusaoSemAnulacaoFrete();
        }
        if (acoes_.PMostraDadosCab)
            acoes_.PMostraDadosCab();

        // Takes the order off the screen and out of the engine, and returns false so that the
        // callers can return it directly. An empty message refuses in silence, as for an order
        // already invoiced.
        auto recusaAlteracao = [&](const QString& Mensagem) {
            if (!Mensagem.isEmpty())
                TMessageUtil::MostrarAlerta(Mensagem);
            v.DefinirTexto(u"CodPedido"_s, QString());
            v.Focar(u"CodPedido"_s);
            m_.PedidoC().reset();
            limpaCab();
            return false;
        };
        if (m_.Quadro().OpcaoCab() == u"A"_s || m_.Quadro().OpcaoCab() == u"E"_s) {
            if (pedido->GetFaturado() == S)
                return recusaAlteracao({});
            TCdopercDaoImpl operacoes(m_.Conexao());
            const auto op = operacoes.BuscaPorCodigo(pedido->GetCodoper());
            if (op && umDe(op->GetTpoperacao(), {u"2", u"3"}) && op->GetFaturamentoEntregaFutura() == 2)
                return recusaAlteracao(u"Pedido referente a NF-e de \"Simples Remessa (Entrega)\" não pode ser alterado."_s);
            // The issued invoices are searched as well, since an order not marked as invoiced may
            // still have one. This refusal leaves the order's data on the screen and only returns
            // the focus to its number.
            const auto emitida = TNfsaidcDao(m_.Conexao()).NotaDoPedido(filial(), u"51"_s, cod);
            const QString nota = emitida ? emitida->NumNF.trimmed() : QString();
            if (!nota.isEmpty()) {
                TMessageUtil::MostrarAlerta(u"Esse pedido não pode ser alterado pois a Nota Fiscal "_s + nota
                                            + u" está vinculada a ele."_s);
                v.Focar(u"CodPedido"_s);
                return false;
            }
        }
        if (m_.Quadro().OpcaoCab() == u"E"_s) {
            // Deletion cannot be skipped quietly like the optional callbacks, so a missing one is
            // reported.
            if (!acoes_.PExcluiCab)
                registroDetalhe::naoImplementada();
            acoes_.PExcluiCab(false);
            return false;
        }
        if (m_.Quadro().OpcaoCab() == u"A"_s) {
            bool clienteBloqueado = false;
            // The client is looked up only for an order that came from an import; a client that is
            // not found counts as not blocked.
            if (!pedido->GetCodpedidoimportado().trimmed().isEmpty()) {
                TClienteDao clientes(m_.Conexao());
                const auto c = clientes.RetornaCliente(pedido->GetCodcliente());
                clienteBloqueado = c && c->GetClibloqueado() == S;
            }
            // The notice appears for an imported order whose client is not blocked, and
            // PHabilitaCamposCab receives the opposite of its visibility: notice shown, false;
            // notice hidden, true.
            v.Mostrar(u"sbInformacaoPrazo"_s, !pedido->GetCodpedidoimportado().trimmed().isEmpty() && !clienteBloqueado);
            PHabilitaCamposCab(!v.Visivel(u"sbInformacaoPrazo"_s));
            // Closed after PHabilitaCamposCab so that this step prevails. The operation, number,
            // date and return data identify the order and cannot change while it is being altered.
            for (const QString& c : {u"CodOper"_s, u"LbOperacao"_s, u"MostraOperacao"_s, u"CodPedido"_s, u"LbPedido"_s,
                                     u"DataPedido"_s, u"LbDataPedido"_s, u"TipoPedidoDevol"_s, u"LbTipoPedidoDevol"_s,
                                     u"MostraTipoPedidoDevol"_s, u"CodPedidoDevol"_s, u"LbCodPedidoDevol"_s})
                v.Habilitar(c, false);
            focaPrimeiroDisponivel({u"PedidoCliente"_s, u"CodPrazo"_s});
            return false;
        }
        if (m_.Quadro().OpcaoCab() == u"C"_s) {
            v.Habilitar(u"BtOkCab"_s, false);
            if (acoes_.PCamposNaoEnabledCab)
                acoes_.PCamposNaoEnabledCab();
            // Marked as selected before HabilitaOpcaoCab runs, so that the callback already finds
            // the order chosen.
            m_.Quadro().DefinirPedidoSelecionado(true);
            if (acoes_.HabilitaOpcaoCab)
                acoes_.HabilitaOpcaoCab();
            // Comes after the callback so that the billing button of an invoiced order ends up
            // closed whatever the callback did.
            if (pedido->GetFaturado() == S)
                v.Habilitar(u"BtFatCab"_s, false);
            v.Habilitar(u"BtLeftCab"_s, true);
            v.Habilitar(u"BtRightCab"_s, true);
            return true;
        }
        if (m_.Quadro().OpcaoCab() == u"L"_s) {
            // Incomplete lots stop the printing; a form that sets no such callback prints without
            // this check.
            if (acoes_.LotesDoPedidoCompletos && !acoes_.LotesDoPedidoCompletos())
                return false;
            TCdopercDaoImpl operacoes(m_.Conexao());
            const auto op = operacoes.BuscaPorCodigo(pedido->GetCodoper());
            if (op && umDe(op->GetTpoperacao(), {u"C", u"D"})) {
                TMessageUtil::MostrarAlerta(u"Não há itens para serem impressos, pois é uma Nota de Complemento."_s);
                v.Clicar(u"BtCancelCab"_s);
                return false;
            }
            PImprimePedido51();
        }
        return false;
    });
}

// The return fields follow the operation: a purchase return, or a sales
// return typed item by item, names its origin documents instead; any other
// operation but an FCP complement shows them, open only for a sales return
// being typed, a consignment return or the installation's ready-delivery
// return operation.
void TCabecalhoDigEmNf::PCamposDevolucaoOperacao(const TCdoperc& Op)
{
    IVisaoDigEmNf& v = m_.Visao();
    m_.Devolucao().PListaTiposPedidoDevol(Op);
    const auto paranf = parametrosBO().RetornaParanf();
    // Item by item return needs both a sales return operation and the parameter. Without the
    // parameter record it is off.
    const bool porItem = Op.GetDevvenda() == S && paranf && paranf->GetUsaDevolucaoPorItem();
    // One list serves both the hiding and the showing below, so a control added to it follows both
    // paths.
    static const QStringList camposDevolucao = {u"LbTipoPedidoDevol"_s, u"TipoPedidoDevol"_s,
                                                u"MostraTipoPedidoDevol"_s, u"LbCodPedidoDevol"_s,
                                                u"CodPedidoDevol"_s, u"SbInfPedidoDevol"_s};
    if (Op.GetDevcmp() == S || porItem) {
        for (const QString& campo : camposDevolucao)
            v.Mostrar(campo, false);
        for (const QString& campo : {u"EdtNotaComplemento"_s, u"edSerieNfOrigem"_s, u"lblNFOrigCompl"_s})
            v.Mostrar(campo, false);
        v.Mostrar(u"sbDocumentoOrigem"_s, true);
        return;
    }
    if (Op.GetNotaComplementoFCP())
        return;
    for (const QString& campo : camposDevolucao)
        v.Mostrar(campo, true);
    const auto paratlm = parametrosBO().RetornaParatlm();
    // An unset parameter is ruled out first, since blank text would otherwise match an operation
    // with a blank code. Both sides are trimmed so that padding does not prevent a match.
    const bool prontaEntrega = paratlm && !paratlm->GetCodoperprontaentredev().trimmed().isEmpty()
                               && paratlm->GetCodoperprontaentredev().trimmed() == Op.GetCodoper().trimmed();
    const bool digitando = m_.Quadro().OpcaoCab() == u"I"_s || m_.Quadro().OpcaoCab() == u"A"_s;
    m_.Devolucao().PDevolucaoVisivel(Op.GetDevconsig() == S || prontaEntrega || (Op.GetDevvenda() == S && digitando));
}
