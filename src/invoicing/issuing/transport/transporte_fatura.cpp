/*
 * Keeps the invoice form's transport data consistent, checks it and passes it on. Change and exit
 * handlers work on the controls through m_.Visao(): the carrier code drives the carrier list and
 * its state, and the plate drives the vehicle's state and RNTRC, where a disabled control is taken
 * as the sign of a looked-up value. FValidaDadosTransporte checks the fields together.
 * PAtualizaDadosTransporte copies them into the document in memory, while PGravaTranspNF replaces
 * the note's transport record; both read the controls without checking them, so the checks have to
 * come first.
 */
#include "invoicing/issuing/transport/consultas_transporte_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/transportadoras/veiculos_dao.h"
#include "model/pedidos/venda/venda_bo.h"
#include "refdata/fiscal/valida_placa_veiculo.h"

namespace {

const QString kPlaca = QStringLiteral("Placa");
const QString kUFVeiculo = QStringLiteral("UFVeiculo");
const QString kRntrc = QStringLiteral("MERntRc");
const QString kCodTranspt = QStringLiteral("CodTranspt");
const QString kQtdVolumes = QStringLiteral("QtdVolumes");
// The index of this list is a position in CodigosTransportadoras(), so its entries have to follow
// the same order.
const QString kLookup = QStringLiteral("MostraTransportadora");

}  // namespace

// --- Look-ups ------------------------------------------------------------------

void TTransporteFatura::FEstadoVeiculo(const QString& Placa, QString& Estado)
{
    Estado = TConsultasTransporteFatura(m_.Conexao()).EstadoDoVeiculo(Placa).trimmed();
}

void TTransporteFatura::FRntrcVeiculo(const QString& Placa, QString& Rntc)
{
    // Cleared first, so a failed read gives an empty result. A stored value made only of mask
    // characters, such as "-/", counts as empty too; a real one comes back as stored, mask
    // included.
    Rntc.clear();
    QString gravado;
    if (!TVeiculosDao(m_.Conexao()).LeRntc(Placa, gravado))
        return;
    QString limpo = gravado;
    limpo.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    if (!limpo.trimmed().isEmpty())
        Rntc = gravado;
}

void TTransporteFatura::FEstadoTransportadora(const QString& CodTranspt, QString& Estado)
{
    Estado = TTransptDao(m_.Conexao()).EstadoDaTransportadora(CodTranspt);
}

void TTransporteFatura::FTextoSemMascara(const QString& Controle, QString& Texto)
{
    // The RNTRC mask's literals are the hyphens and the slash; an untouched
    // edit shows blanks (or the prompt character) in the typed places.
    QString t = m_.Visao().Texto(Controle);
    // "12-34/5_" gives "12345"; blanks between digits stay, since only the ends are trimmed.
    t.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    Texto = t.trimmed();
}

// --- Carrier -----------------------------------------------------------------------

QList<TTransporteFatura::TTransportadora> TTransporteFatura::transportadoras()
{
    // The carriers are read once per object; one registered later does not show up until a new
    // TTransporteFatura is made.
    if (!carregadas_) {
        TSQLQuery q(m_.Conexao());
        TTransptDao(m_.Conexao()).AbreParaEscolha(q);
        for (q.First(); !q.Eof(); q.Next())
            transportadoras_ << TTransportadora{q.FieldByName(QStringLiteral("CODTRANSPT")).AsString(),
                                                q.FieldByName(QStringLiteral("NOME")).AsString(),
                                                q.FieldByName(QStringLiteral("TRANSPORTEPROPRIO")).AsString(),
                                                q.FieldByName(QStringLiteral("INSCEST")).AsString()};
        carregadas_ = true;
    }
    return transportadoras_;
}

const TTransporteFatura::TTransportadora* TTransporteFatura::localiza(const QString& Codigo)
{
    // Called only to make sure the list is loaded. The pointer returned below goes into the member
    // list, not into the copy this call returns, which is gone at once.
    transportadoras();
    for (const auto& t : transportadoras_)
        if (t.Codigo == Codigo)
            return &t;
    return nullptr;
}

QStringList TTransporteFatura::CodigosTransportadoras()
{
    QStringList r;
    for (const auto& t : transportadoras())
        r << t.Codigo;
    return r;
}

// indexOf gives -1 for an unknown code, which leaves the list with nothing selected. The vehicle
// fields are enabled when there is a code; an empty code does not disable them.
void TTransporteFatura::CodTransptChange()
{
    IVisaoFatura& v = m_.Visao();
    const QString codigo = v.Texto(kCodTranspt);
    v.DefinirIndice(kLookup, CodigosTransportadoras().indexOf(codigo));
    QString estado;
    FEstadoTransportadora(codigo, estado);
    v.DefinirTexto(QStringLiteral("UFTransp"), estado);
    if (!codigo.isEmpty()) {
        v.Habilitar(kPlaca, true);
        v.Habilitar(kRntrc, true);
        v.Habilitar(kUFVeiculo, true);
    }
}

void TTransporteFatura::CodTransptExit(bool Enter)
{
    if (!Enter)
        return;
    if (!m_.Visao().Texto(kCodTranspt).isEmpty()) {
        FValidaTransportadora();
        return;
    }
    // Enter on a blank code sends the user to the list to choose there; without Enter this handler
    // does nothing.
    m_.Visao().DefinirIndice(kLookup, -1);
    m_.Visao().Focar(kLookup);
}

// An empty code is valid, as a carrier is optional here. Otherwise the code is brought to its
// FStrZero form before localiza, which compares exactly. An unknown code is wiped, and
// CodTransptChange runs again so that the list and the state follow.
bool TTransporteFatura::FValidaTransportadora()
{
    IVisaoFatura& v = m_.Visao();
    if (v.Texto(kCodTranspt).isEmpty())
        return true;
    const QString codigo = FStrZero(v.Texto(kCodTranspt), 4);
    v.DefinirTexto(kCodTranspt, codigo);
    CodTransptChange();
    const TTransportadora* t = localiza(codigo);
    if (!t) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código da tranportadora não encontrado."));
        v.DefinirTexto(kCodTranspt, QString());
        CodTransptChange();
        v.Focar(kCodTranspt);
        return false;
    }
    // The carrier's state registration is demanded only when CheckImprimir is ticked; on failure
    // the code stays on the form.
    if (m_.Marcado(QStringLiteral("CheckImprimir")) && t->InscEst.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora."));
        return false;
    }
    return true;
}

void TTransporteFatura::MostraTransportadoraExit()
{
    const int i = m_.Visao().Indice(kLookup);
    const QStringList codigos = CodigosTransportadoras();
    // The index alone is not enough: if the list's text is empty, the carrier code is left as it
    // is.
    if (i >= 0 && i < codigos.size() && !m_.Visao().Texto(kLookup).isEmpty()) {
        m_.Visao().DefinirTexto(kCodTranspt, codigos[i]);
        CodTransptChange();
    }
}

void TTransporteFatura::DsTranspDataChange()
{
    const int i = m_.Visao().Indice(kLookup);
    const QStringList codigos = CodigosTransportadoras();
    // Unlike in MostraTransportadoraExit, an index out of range empties the code here.
    m_.Visao().DefinirTexto(kCodTranspt, i >= 0 && i < codigos.size() ? codigos[i] : QString());
}

// --- Vehicle ---------------------------------------------------------------------------

void TTransporteFatura::PlacaChange()
{
    IVisaoFatura& v = m_.Visao();
    // PlacaExit disables the state when it was found for the plate, so a disabled one belongs to
    // the previous plate and is dropped; a state the user typed is kept.
    if (!v.Habilitado(kUFVeiculo))
        v.DefinirTexto(kUFVeiculo, QString());
    v.Habilitar(kUFVeiculo, true);
    PAtualizaRntrc();
}

// A registered RNTRC is shown and locked; without one the user may type. A locked value belongs to
// the previous plate and is emptied before the typed text is read, otherwise it would pass for the
// user's own. A typed value survives when the vehicle has none registered, and with a blank plate
// no looked-up value is written.
void TTransporteFatura::PAtualizaRntrc()
{
    IVisaoFatura& v = m_.Visao();
    if (!v.Habilitado(kRntrc))
        v.DefinirTexto(kRntrc, QString());
    QString rntc;
    FRntrcVeiculo(v.Texto(kPlaca), rntc);
    v.Habilitar(kRntrc, rntc.isEmpty());
    QString digitado;
    FTextoSemMascara(kRntrc, digitado);
    if ((digitado.isEmpty() || !rntc.isEmpty()) && !v.Texto(kPlaca).isEmpty())
        v.DefinirTexto(kRntrc, rntc);
}

void TTransporteFatura::PlacaExit(bool Enter)
{
    IVisaoFatura& v = m_.Visao();
    if (Enter)
        FPlacaValida();
    // Taken before the look-up because its result overwrites the field, even when empty. If the
    // user typed "SP" and no state is found for the plate, "SP" is put back; if one is found, it
    // wins and the field is locked.
    const QString digitado = v.Texto(kUFVeiculo);
    const QString placa = v.Texto(kPlaca).trimmed();
    if (!placa.isEmpty()) {
        QString estado;
        FEstadoVeiculo(placa, estado);
        v.DefinirTexto(kUFVeiculo, estado);
    }
    if (!v.Texto(kUFVeiculo).isEmpty())
        v.Habilitar(kUFVeiculo, false);
    else if (!digitado.isEmpty())
        v.DefinirTexto(kUFVeiculo, digitado);
    else
        v.Habilitar(kUFVeiculo, true);
    // Without a plate the state cannot have come from a look-up, so it stays open for typing.
    if (v.Texto(kPlaca).isEmpty())
        v.Habilitar(kUFVeiculo, true);
    if (Enter && !v.Habilitado(kUFVeiculo) && v.Habilitado(kQtdVolumes) && v.Visivel(kQtdVolumes))
        v.Focar(kQtdVolumes);
}

bool TTransporteFatura::FPlacaValida()
{
    IVisaoFatura& v = m_.Visao();
    const QString placa = v.Texto(kPlaca);
    // The length is taken from the text as it stands, blanks included. A plate of the wrong length
    // stays on the form for correction, while one refused by TValidaPlacaVeiculo is emptied
    // further down.
    if (!placa.trimmed().isEmpty() && placa.size() != 7) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Placa inválida."));
        v.Mostrar(kPlaca, true);
        v.Focar(kPlaca);
        return false;
    }
    if (placa.trimmed().isEmpty()) {
        const QString codigo = v.Texto(kCodTranspt);
        // A blank plate is accepted unless the carrier is marked "S" for its own transport; with
        // no carrier code, or an unknown one, nothing is demanded.
        const TTransportadora* t = codigo.isEmpty() ? nullptr : localiza(codigo);
        if (t && t->TransporteProprio == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A placa não pode ficar em branco quando a transportadora é de transporte próprio."));
            v.Mostrar(kPlaca, true);
            v.Focar(kPlaca);
            return false;
        }
        return true;
    }
    const bool valida = TValidaPlacaVeiculo(placa).FValidaPlaca(placa);
    if (!valida) {
        v.DefinirTexto(kPlaca, QString());
        v.Focar(kPlaca);
    }
    return valida;
}

void TTransporteFatura::UFVeiculoExit(bool Enter)
{
    if (Enter)
        FValidaEstadoVeiculo();
}

bool TTransporteFatura::FValidaEstadoVeiculo()
{
    IVisaoFatura& v = m_.Visao();
    // A locked state came from the look-up by plate and is not checked again; without a plate the
    // state is not required.
    if (!v.Habilitado(kUFVeiculo) || v.Texto(kPlaca).trimmed().isEmpty())
        return true;
    const QString estado = v.Texto(kUFVeiculo).trimmed();
    if (!estado.isEmpty()) {
        if (TEstadosDao(m_.Conexao()).ExisteEstadoNacional(estado))
            return true;
    }
    v.Mostrar(kUFVeiculo, true);
    v.Focar(kUFVeiculo);
    TMessageUtil::MostrarAlerta(estado.isEmpty() ? QStringLiteral("Ao informar a placa é necessário informar também o "
                                                                  "estado do veículo.")
                                                 : QStringLiteral("Estado do veículo não cadastrado."));
    return false;
}

// --- Volumes ---------------------------------------------------------------------------

bool TTransporteFatura::QtdVolumesKeyPress(QChar Tecla)
{
    // Besides the digits, 8 (backspace) and 13 (Enter) are accepted; a decimal separator is not.
    return (Tecla >= QLatin1Char('0') && Tecla <= QLatin1Char('9')) || Tecla == QChar(8) || Tecla == QChar(13);
}

bool TTransporteFatura::TipoFreteAutonomoKeyPress(QChar Tecla)
{
    return Tecla == QLatin1Char('1') || Tecla == QLatin1Char('2') || Tecla == QChar(8) || Tecla == QChar(13);
}

void TTransporteFatura::btnCalculaVolumeClick()
{
    const TVendaNF* venda = m_.Documento();
    // Without a document the count is 0; in either case a number typed before is replaced.
    const double volumes = venda ? TVendaBO(m_.Conexao()).CalculaVolumes(*venda) : 0;
    m_.Visao().DefinirTexto(kQtdVolumes, formatoBR::numero(volumes, 2));
}

// --- Check and copy -------------------------------------------------------------------

QString TTransporteFatura::semAcentos(const QString& Controle) const
{
    return FRemoveAcentos(m_.Visao().Texto(Controle), false);
}

bool TTransporteFatura::FValidaDadosTransporte()
{
    IVisaoFatura& v = m_.Visao();
    const auto vazio = [&](const QString& c) { return v.Texto(c).isEmpty(); };
    // A single entry is enough to make the number of volumes mandatory: a gross weight of 12.5
    // alone, with no volumes, is refused below.
    const bool temDados = m_.Numero(kQtdVolumes) > 0 || !vazio(QStringLiteral("Especie"))
                          || !vazio(QStringLiteral("MarcaVolume")) || !vazio(QStringLiteral("NumeracaoVolume"))
                          || m_.Numero(QStringLiteral("PesoLiq")) > 0 || m_.Numero(QStringLiteral("PesoBruto")) > 0
                          || !v.Texto(kCodTranspt).trimmed().isEmpty();
    const auto mostraAba = [&] {
        if (v.Habilitado(QStringLiteral("Transpt")))
            v.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("Transpt"));
    };
    if (temDados && !(m_.Numero(kQtdVolumes) > 0)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade de volumes na aba transportadora deve ser informada."));
        mostraAba();
        if (v.Habilitado(kQtdVolumes) && v.Visivel(kQtdVolumes))
            v.Focar(kQtdVolumes);
        return false;
    }
    const QString placa = v.Texto(kPlaca).trimmed();
    const QString codigo = v.Texto(kCodTranspt);
    if (placa.isEmpty() && !codigo.isEmpty()) {
        const TTransportadora* t = localiza(codigo);
        if (t && t->TransporteProprio == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A placa não pode ficar em branco quando a transportadora é de transporte próprio!"));
            v.Mostrar(kPlaca, true);
            v.Focar(kPlaca);
            return false;
        }
    }
    if (v.Habilitado(kUFVeiculo) && !placa.isEmpty() && v.Texto(kUFVeiculo).trimmed().isEmpty()) {
        v.Mostrar(kUFVeiculo, true);
        v.Focar(kUFVeiculo);
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Ao informar a placa é necessário informar também o estado do veículo."));
        return false;
    }
    QString rntrc;
    FTextoSemMascara(kRntrc, rntrc);
    // An RNTRC belongs to a vehicle, so it cannot stand without a plate. The mask is stripped
    // first, since an untouched edit may still show the mask's characters.
    if (!rntrc.isEmpty() && v.Texto(kPlaca).isEmpty()) {
        mostraAba();
        TMessageUtil::MostrarAlerta(
            QStringLiteral("RNTRC foi informado, obrigatória a informação da placa e da UF do veículo."));
        if (v.Habilitado(kPlaca) && v.Visivel(kPlaca))
            v.Focar(kPlaca);
        return false;
    }
    return true;
}

void TTransporteFatura::PAtualizaDadosTransporte()
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    // A failure midway leaves the fields set so far in the document; the error is passed on with
    // its own text behind a heading that names the step.
    try {
        IVisaoFatura& v = m_.Visao();
        const auto& t = venda->GetTranspnf();
        t->SetCodempresa(TMotorFatura::Filial());
        // Number and series come from the document here, while PGravaTranspNF takes the number
        // from its caller and the series from the numbering.
        t->SetNumnf(venda->Numnf);
        t->SetSerie(venda->Serie);
        t->SetCodtransp(v.Texto(kCodTranspt));
        t->SetQtdvolumes(m_.Numero(kQtdVolumes));
        t->SetPesobruto(m_.Numero(QStringLiteral("PesoBruto")));
        t->SetPesoliq(m_.Numero(QStringLiteral("PesoLiq")));
        t->SetEspecie(semAcentos(QStringLiteral("Especie")));
        t->SetMarcavolume(semAcentos(QStringLiteral("MarcaVolume")));
        t->SetNumeracaovolume(semAcentos(QStringLiteral("NumeracaoVolume")));
        t->SetNumerolacre(semAcentos(QStringLiteral("NumeroLacre")));
        t->SetPlaca(v.Texto(kPlaca));
        QString rntrc;
        FTextoSemMascara(kRntrc, rntrc);
        t->SetRntc(rntrc);
        t->SetUfplaca(v.Texto(kUFVeiculo));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao atualizar os dados de transporte: \r") + MensagemDe(e));
    }
}

void TTransporteFatura::PGravaTranspNF(const QString& NumNF)
{
    IVisaoFatura& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    TTranspnfDao transportes(cn);
    // Deleting first lets the same note be written again without a second record. Both calls must
    // use the same branch, number and series. No transaction is opened here, so holding delete and
    // insert together is up to the caller.
    transportes.ExcluiDaNota(TMotorFatura::Filial(), NumNF, m_.Numeracao().SerieAtual());
    QString rntrc;
    FTextoSemMascara(kRntrc, rntrc);
    TTranspnfDao::TTransporteNota t;
    t.CodTransp = v.Texto(kCodTranspt);
    t.QtdVolumes = m_.Numero(kQtdVolumes);
    t.PesoBruto = m_.Numero(QStringLiteral("PesoBruto"));
    t.PesoLiq = m_.Numero(QStringLiteral("PesoLiq"));
    t.Especie = semAcentos(QStringLiteral("Especie"));
    t.MarcaVolume = semAcentos(QStringLiteral("MarcaVolume"));
    t.NumeracaoVolume = semAcentos(QStringLiteral("NumeracaoVolume"));
    t.NumeroLacre = semAcentos(QStringLiteral("NumeroLacre"));
    t.Placa = v.Texto(kPlaca);
    t.UfPlaca = v.Texto(kUFVeiculo);
    t.Rntc = rntrc;
    transportes.InsereTransporte(TMotorFatura::Filial(), NumNF, m_.Numeracao().SerieAtual(), t);
}

// --- added by checks and numbering ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/localidades/estados_dao.h"

using namespace Qt::Literals::StringLiterals;

bool TTransporteFatura::FValidaNotaDiferencaSaldo()
{
    IVisaoFatura& v = m_.Visao();
    // Applies to option 2 only, the note for the difference. It merely asks for a number to be
    // present; whether a matching note exists is checked by FConfereNotaSaldoCredor.
    if (!v.Texto(u"NotaComplemento"_s).isEmpty() || v.Indice(u"cmbSaldoCredor"_s) != 2)
        return true;
    TMessageUtil::MostrarInformacao(
        u"Para emissão de NF-e no valor da \"Diferença\" entre o \"Saldo Credor\" e o \"Estorno de Crédito\", será "
        "necessário:\r\r-Informar o campo \"Nº Nota Original\" da aba \"Faturamento\", o número da NF-e de \"Estorno "
        "de Crédito\"\remitida no valor do saldo credor."_s);
    if (v.Habilitado(u"NotaComplemento"_s) && v.Visivel(u"NotaComplemento"_s))
        v.Focar(u"NotaComplemento"_s);
    return false;
}
